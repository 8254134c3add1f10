/*
 * Plays a clip as a rewarded video and reports banners and interstitials as failed to arrive.
 * Notices go out through `tell`; reaching the film's last frame gives Rewarded and closes the
 * reel, while the close button only closes it.
 */
#include "engine/buttons.h"
#include "platform/stand_ins/stand_ins.h"

namespace platform {

using engine::AdvertKind;
using engine::AdvertNotice;

void ReelAdverts::listen(std::function<void(AdvertNotice, AdvertKind)> listener) {
  listener_ = std::move(listener);
}

void ReelAdverts::refreshBanner() {
  tell(AdvertNotice::FailedToArrive, AdvertKind::Banner);
}

void ReelAdverts::requestInterstitial(const std::string&) {
  tell(AdvertNotice::FailedToArrive, AdvertKind::Interstitial);
}

void ReelAdverts::requestRewardedVideo(const std::string&) {
  // The screen is still busy with a reel or another prompt, so this request fails and leaves it
  // alone.
  if (screen_.label() != "idle") return tell(AdvertNotice::FailedToArrive);
  screen_.gotoAndStop("reel");
  tell(AdvertNotice::VideoOpened);
  tell(AdvertNotice::VideoStarted);

  const engine::Clip film = screen_["film"];
  // Frames count from 1: at 30 frames a second, a film of 90 sets the countdown to 3, 2 and 1 on
  // frames 1, 31 and 61.
  for (int shown = 0; shown < film.frameCount(); shown += engine::framesPerSecond) {
    const int secondsLeft = (film.frameCount() - shown) / engine::framesPerSecond;
    film.bind(shown + 1, [this, secondsLeft] { screen_["countdown"].setText(std::to_string(secondsLeft)); });
  }
  film.bind(film.frameCount(), [this] {
    tell(AdvertNotice::Rewarded);
    closeReel();
  });
  film.play();
  onClick(screen_["close_bt"], [this] { closeReel(); });
}

// Like a real service, it never answers inside the call that asked.
void ReelAdverts::tell(AdvertNotice notice, AdvertKind kind) {
  screen_.after(0, [this, notice, kind] { listener_(notice, kind); });
}

void ReelAdverts::closeReel() {
  screen_.gotoAndStop("idle");
  tell(AdvertNotice::VideoClosed);
}

}  // namespace platform
