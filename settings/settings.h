#pragma once

#include <string>

// Every link and outside identifier of the build. A link without a scheme is a page beside the executable.
namespace settings {

inline constexpr char gameTitle[] = "Quenmire";
inline constexpr int levelCount = 22;

// The maker's pages.
inline constexpr char makerSite[] = "pages/about.html";
// The maker's page in the app store, as the "more games" buttons open it.
inline constexpr char site_url[] = "pages/about.html";
inline constexpr char app_url[] = "pages/about.html";
inline constexpr char socialPage[] = "pages/about.html";
inline constexpr char gamesSite[] = "pages/games.html";

// Where a level's buttons lead. Most levels share the maker's pages; some point elsewhere.
struct Links {
  std::string site = site_url;
  std::string app = app_url;
  std::string social = socialPage;
  std::string games;  // Only for the levels whose title has a games site button.
};

inline Links linksOf(int level) {
  Links links;
  if (level == 9) links.site = makerSite;
  if (level == 10) links.games = gamesSite;
  return links;
}

// A level's walkthrough. Its steps are folded, so the same page gives hints.
inline std::string walk_url(int level) {
  return "pages/level" + std::to_string(level) + ".html";
}
inline std::string hint_url(int level) {
  return walk_url(level);
}

// Sent inside shares, and never opened by the game.
inline constexpr char storePageLink[] = "https://quenmire.example/store";
inline constexpr char imageLink[] = "https://quenmire.example/icon.png";
inline constexpr char appInviteLink[] = "https://quenmire.example/invite";

// What the outside services know the game by.
inline constexpr char bannerUnit[] = "quenmire-banner";
inline constexpr char interstitialUnit[] = "quenmire-interstitial";
inline constexpr char rewardedVideoUnit[] = "quenmire-rewarded-video";
inline constexpr char pushAppId[] = "quenmire-push";
inline constexpr char pushSenderNumber[] = "0";
inline constexpr char facebookAppId[] = "quenmire-social";

}  // namespace settings
