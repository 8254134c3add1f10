/*
 * Requests banners, rewarded videos and interstitials, and reacts to the service's notices. start
 * does the set-up and hands rewards to its caller; adblockfun serves single requests as well as
 * the timer.
 */
#include "shell/adverts.h"

#include "settings/settings.h"

namespace shell {

using engine::AdvertKind;
using engine::AdvertNotice;

namespace {

constexpr double bannerRefreshMs = 120'000;
constexpr double interstitialMs = 180'000;
constexpr double adblockAwayY = 850;

// An arrival counts only for an interstitial; the other four notices count for any kind of advert.
bool movesAdblock(AdvertNotice notice, AdvertKind kind) {
  if (notice == AdvertNotice::Arrived) return kind == AdvertKind::Interstitial;
  return notice == AdvertNotice::FailedToArrive || notice == AdvertNotice::Presented ||
         notice == AdvertNotice::Dismissed || notice == AdvertNotice::LeftApplication;
}

}  // namespace

void Adverts::start(engine::Action onReward) {
  // Without the service nothing is scheduled here and onReward is not kept.
  if (!service_.supported()) return;
  service_.start(settings::bannerUnit);
  service_.showSmartBanner(settings::bannerUnit);
  showRewardedVideoAd();
  main_.every(bannerRefreshMs, [this] { service_.refreshBanner(); });
  service_.listen([adblock = main_["adblock"], onReward](AdvertNotice notice, AdvertKind kind) {
    if (movesAdblock(notice, kind)) adblock.setPosition({adblock.position().x, adblockAwayY});
    if (notice == AdvertNotice::Rewarded) onReward();
  });
}

void Adverts::showRewardedVideoAd() {
  request([this] { service_.requestRewardedVideo(settings::rewardedVideoUnit); });
}

void Adverts::adblockfun() {
  // Tested now and again in request, since advar can change before the next turn.
  if (advar) return;
  main_.after(0, [this] { request([this] { service_.requestInterstitial(settings::interstitialUnit); }); });
}

void Adverts::startInterstitials() {
  sidinter_ = main_.every(interstitialMs, [this] { adblockfun(); });
}

void Adverts::request(const engine::Action& call) const {
  try {
    if (!advar) call();
  } catch (const std::exception&) {
    // An advert that cannot be had is nothing that the player needs to hear of.
  }
}

}  // namespace shell
