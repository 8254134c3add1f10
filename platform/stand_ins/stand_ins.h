#pragma once

#include "engine/clip.h"
#include "engine/machine.h"
#include "engine/services.h"

// What a desktop has in place of the outside services. None of it touches a network: each shows a scene of the module
// "desktop", whose root `screen` stands above the shell.
namespace platform {

// No banners or interstitials; a rewarded video is the game's own reel.
class ReelAdverts : public engine::AdvertService {
 public:
  explicit ReelAdverts(engine::Clip screen) : screen_(std::move(screen)) {}

  bool supported() const override { return static_cast<bool>(screen_); }
  void start(const std::string&) override {}
  void listen(std::function<void(engine::AdvertNotice, engine::AdvertKind)> listener) override;
  void showSmartBanner(const std::string&) override { refreshBanner(); }
  void refreshBanner() override;
  void requestInterstitial(const std::string&) override;
  void requestRewardedVideo(const std::string&) override;

 private:
  void tell(engine::AdvertNotice notice, engine::AdvertKind kind = engine::AdvertKind::RewardedVideo);
  void closeReel();

  engine::Clip screen_;
  std::function<void(engine::AdvertNotice, engine::AdvertKind)> listener_ = [](auto, auto) {};
};

// A sheet that copies the share to the clipboard.
class ClipboardSharing : public engine::SharingService {
 public:
  ClipboardSharing(engine::Clip screen, engine::System& system) : screen_(std::move(screen)), system_(system) {}

  bool supported() const override { return static_cast<bool>(screen_); }
  void start() override {}
  bool supportsFacebook() const override { return true; }
  void startFacebook(const std::string&, const std::string&) override {}
  void listen(std::function<void(engine::LoginNotice)> listener) override { listener_ = std::move(listener); }
  bool loggedIn() const override { return loggedIn_; }
  void logIn(const std::string& permission) override;
  bool available(engine::ShareKind) const override { return true; }
  void share(const engine::Share& share, std::function<void(engine::ShareResult)> done) override;

 private:
  // A click on the button closes the prompt first.
  void answerWith(const char* button, engine::Action action) const;

  engine::Clip screen_;
  engine::System& system_;
  std::function<void(engine::LoginNotice)> listener_ = [](auto) {};
  bool loggedIn_ = false;
};

class NoPush : public engine::PushService {
 public:
  bool supported() const override { return false; }
  bool notificationsAvailable() const override { return false; }
  void start(const std::string&, const std::string&, bool) override {}
  void listen(std::function<void(engine::PushNotice)>) override {}
};

struct StandIns {
  static constexpr char moduleName[] = "desktop";

  StandIns(const engine::Clip& screen, engine::System& system) : adverts(screen), sharing(screen, system) {}
  engine::Services services() { return {adverts, push, sharing}; }

  ReelAdverts adverts;
  NoPush push;
  ClipboardSharing sharing;
};

}  // namespace platform
