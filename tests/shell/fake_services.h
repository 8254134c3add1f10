/*
 * Fakes that stand in for the advert, push and sharing services and let a test play the other
 * side. What the shell asks is written down as text, public flags decide what it is told is
 * supported, and the callbacks it hands over are kept for the test to call. Nothing is answered
 * until the test does so.
 */
#pragma once

#include <set>
#include <stdexcept>
#include <vector>

#include "engine/services.h"

// Each notes its calls, one line for each.
using Calls = std::vector<std::string>;

struct FakeAdverts : engine::AdvertService {
  bool supported() const override { return isSupported; }
  void start(const std::string& unit) override { calls.push_back("start " + unit); }
  void listen(std::function<void(engine::AdvertNotice, engine::AdvertKind)> listener) override { notify = listener; }
  void showSmartBanner(const std::string& unit) override { calls.push_back("banner " + unit); }
  void refreshBanner() override { calls.push_back("refresh"); }
  void requestInterstitial(const std::string& unit) override { request("interstitial " + unit); }
  void requestRewardedVideo(const std::string& unit) override { request("video " + unit); }

  // The call is noted before the throw, so a failed request still shows in calls. The start and
  // banner calls do not pass through here and never throw.
  void request(const std::string& call) {
    calls.push_back(call);
    if (!isSupported) throw std::runtime_error("no adverts here");
  }

  bool isSupported = true;
  Calls calls;
  // Empty until listen() has run, so the shell must be started before a test calls it.
  std::function<void(engine::AdvertNotice, engine::AdvertKind)> notify;
};

// Support is fixed at true; a test makes push missing through available.
struct FakePush : engine::PushService {
  bool supported() const override { return true; }
  bool notificationsAvailable() const override { return available; }
  void start(const std::string& app, const std::string& sender, bool option) override {
    calls.push_back(app + " " + sender + (option ? " true" : " false"));
  }
  void listen(std::function<void(engine::PushNotice)> listener) override { notify = listener; }

  bool available = true;
  Calls calls;
  std::function<void(engine::PushNotice)> notify;
};

struct FakeSharing : engine::SharingService {
  bool supported() const override { return isSupported; }
  void start() override { calls.push_back("start"); }
  bool supportsFacebook() const override { return true; }
  void startFacebook(const std::string& app, const std::string& second) override {
    // The two strings are joined without a space, and expected lines must match that.
    calls.push_back("facebook " + app + second);
  }
  void listen(std::function<void(engine::LoginNotice)> listener) override { notify = listener; }
  bool loggedIn() const override { return isLoggedIn; }
  void logIn(const std::string& permission) override { calls.push_back("login " + permission); }
  // The kind is ignored, so one flag switches every sheet.
  bool available(engine::ShareKind) const override { return hasSheets; }
  // The dialog counts as open until the test calls answer, which belongs to the latest share only.
  void share(const engine::Share& share, std::function<void(engine::ShareResult)> done) override {
    shares.push_back(share);
    answer = done;
  }

  bool isSupported = true;
  bool isLoggedIn = true;
  bool hasSheets = true;
  Calls calls;
  std::vector<engine::Share> shares;
  std::function<void(engine::LoginNotice)> notify;
  std::function<void(engine::ShareResult)> answer;
};
