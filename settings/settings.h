#pragma once

#include <string>

// Every link and outside identifier of the build. A link without a scheme is a page beside the executable.
namespace settings {

inline constexpr char gameTitle[] = "Quenmire";
inline constexpr int levelCount = 22;

// The maker's pages.
inline constexpr char site_url[] = "pages/about.html";
inline constexpr char app_url[] = "pages/about.html";
inline constexpr char socialPage[] = "pages/about.html";

// A level's walkthrough. Its steps are folded, so the same page gives hints.
inline std::string walk_url(int level) {
  return "pages/level" + std::to_string(level) + ".html";
}
inline std::string hint_url(int level) {
  return walk_url(level);
}

}  // namespace settings
