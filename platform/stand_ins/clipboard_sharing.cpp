/*
 * Shows the login prompt and the share sheet as frames of one clip and answers the game from their
 * buttons. The frame is changed before its fields and buttons are looked up, and a click goes back
 * to "idle" before the answer runs, so that an answer can open the next prompt.
 */
#include "engine/buttons.h"
#include "platform/stand_ins/stand_ins.h"

namespace platform {

using engine::LoginNotice;
using engine::ShareResult;

void ClipboardSharing::logIn(const std::string&) {
  screen_.gotoAndStop("login");
  answerWith("cancel_bt", [this] { listener_(LoginNotice::Cancelled); });
  answerWith("login_bt", [this] {
    loggedIn_ = true;
    listener_(LoginNotice::LoggedIn);
  });
}

void ClipboardSharing::share(const engine::Share& share, std::function<void(ShareResult)> done) {
  screen_.gotoAndStop("sheet");
  if (!share.title.empty()) screen_["title"].setText(share.title);
  screen_["text"].setText(share.text);
  screen_["link"].setText(share.link);
  // The space stands only between two parts that are both there, so an empty text gives the bare
  // link.
  const std::string message = share.text + (share.text.empty() || share.link.empty() ? "" : " ") + share.link;
  answerWith("cancel_bt", [done] { done(ShareResult::Cancelled); });
  answerWith("copy_bt", [this, message, done] {
    done(system_.copyToClipboard(message) ? ShareResult::Finished : ShareResult::Failed);
  });
}

void ClipboardSharing::answerWith(const char* button, engine::Action action) const {
  onClick(screen_[button], [this, action] {
    screen_.gotoAndStop("idle");
    action();
  });
}

}  // namespace platform
