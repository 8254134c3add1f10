#pragma once

#include <set>
#include <string>

#include "runtime/scenery.h"

namespace drive {

// Finds the shortest way between rooms and close-ups over the hotspots that the drawings hold.
class WayFinder {
 public:
  WayFinder(const runtime::Level& level, const engine::Module& module) : level_(level), scenery_(module) {}

  // The name of what to tap first; "" if there is no way.
  std::string firstTap(const std::string& from, const std::string& to) const;
  // That hotspot has turned out to be shut for now.
  void ruleOut(const std::string& scene, const std::string& hotspot) { shut_.emplace(scene, hotspot); }
  // What to tap in the scene, and where it leads.
  std::map<std::string, std::string> waysOut(const std::string& scene) const;

 private:
  const runtime::Level& level_;
  runtime::Scenery scenery_;
  std::set<std::pair<std::string, std::string>> shut_;
};

}  // namespace drive
