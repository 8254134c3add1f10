#pragma once

#include "engine/clip.h"
#include "engine/services.h"

namespace shell {

// What the shell asks of the advert service, and when.
class Adverts {
 public:
  Adverts(engine::Clip main, engine::AdvertService& service) : main_(std::move(main)), service_(service) {}

  void start(engine::Action onReward);
  void showRewardedVideoAd();
  // Asks for an interstitial at the next turn of the loop.
  void adblockfun();
  // Asks for one every three minutes, until stopped.
  void startInterstitials();
  void stopInterstitials() { sidinter_.cancel(); }

  bool advar = false;  // No requests: the player is idle or away.

 private:
  void request(const engine::Action& call) const;

  engine::Clip main_;
  engine::AdvertService& service_;
  engine::Ticket sidinter_;  // The interstitial timer.
};

}  // namespace shell
