/*
 * Opens a share and pays for it when the service reports back. open() turns away what the device
 * cannot do, sends a player who is not logged in to Facebook to the login, and otherwise hands the
 * content to the service with a callback. That callback pays 25 coins and marks the kind as used
 * today, a mark that start() has checked against the current day.
 */
#include "shell/shares.h"

namespace shell {

using engine::ShareKind;

namespace {

constexpr int shareReward = 25;
constexpr int pictureSize = 800;

}  // namespace

void Shares::start() {
  if (service_.supported()) service_.start();
  if (service_.supported() && service_.supportsFacebook()) {
    service_.startFacebook(settings::facebookAppId, "");
    // A login starts no share: the player taps the entry again.
    service_.listen([](engine::LoginNotice) {});
  }
  common_.progress.checkshare(common_.today);
  picture_ = common_.machine.modules.loadFile("icon.png");
}

bool Shares::open(ShareKind kind, engine::Action onPaid) {
  const bool onFacebook = kind == ShareKind::FacebookPost || kind == ShareKind::AppInvite;
  if (!service_.supported() || (onFacebook && !service_.supportsFacebook())) return false;
  if (onFacebook && !service_.loggedIn()) {
    service_.logIn("public_profile");
    // True means that a dialog was opened, not that anything was shared or paid.
    return true;
  }
  // A Facebook post goes ahead without asking available(); the other kinds need its consent.
  if (kind != ShareKind::FacebookPost && !service_.available(kind)) return false;
  service_.share(contentOf(kind), [this, kind, onPaid](engine::ShareResult result) {
    // The device's own sheet cannot be relied on to tell a share from a dismissal.
    if (kind == ShareKind::Generic) {
      common_.log("Generic share completed.");
      pay(kind);
    } else if (result == engine::ShareResult::Finished) {
      pay(kind);
      // Runs after pay(), so it finds the share already marked as used.
      onPaid();
    }
  });
  return true;
}

engine::Share Shares::contentOf(ShareKind kind) const {
  using namespace settings;
  switch (kind) {
    case ShareKind::FacebookPost:
      return {kind, gameTitle, "Congrats...If you feel excited in playing our games share this game.", storePageLink,
              imageLink};
    case ShareKind::AppInvite:
      return {.kind = kind, .link = appInviteLink, .imageLink = imageLink};
    case ShareKind::Tweet:
      // The tweet's link travels inside its text, and the link field keeps its default.
      return {
          .kind = kind, .text = std::string("This is Talvor Games Twiter post! ") + appInviteLink, .picture = picture_};
    case ShareKind::Generic:
      break;
  }
  return {.kind = kind,
          .text = "Quenmire Escape Intersting Game",
          .link = storePageLink,
          .picture = picture_,
          .pictureSize = pictureSize};
}

void Shares::pay(ShareKind kind) {
  common_.progress.share(kind) = {true, static_cast<double>(common_.today)};
  common_.addCoins(shareReward);
  common_.progress.storeobject1();
}

}  // namespace shell
