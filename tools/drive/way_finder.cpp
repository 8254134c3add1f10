/*
 * Searches breadth first from one scene outwards, handing each scene, when first reached, the tap
 * that began its route. The answer is therefore read off at the goal, with no walk back.
 */
#include "drive/way_finder.h"

#include <deque>

#include "runtime/router.h"

namespace drive {

std::string WayFinder::firstTap(const std::string& from, const std::string& to) const {
  std::map<std::string, std::string> firstTapTo{{from, ""}};
  for (std::deque<std::string> queue{from}; !queue.empty(); queue.pop_front()) {
    const std::string here = queue.front();
    for (const auto& [tap, scene] : waysOut(here)) {
      if (firstTapTo.emplace(scene, here == from ? tap : firstTapTo[here]).second) queue.push_back(scene);
    }
  }
  // Gives "" for a scene never reached, and also when both scenes are the same.
  return firstTapTo[to];
}

std::map<std::string, std::string> WayFinder::waysOut(const std::string& scene) const {
  std::map<std::string, std::string> ways;
  if (runtime::isCloseUp(scene)) ways["backbtn"] = level_.backTarget(scene);
  for (const std::string& name : scenery_.hotspots(scene, level_.kind))
    ways[name] = runtime::Router::sceneOfHotspot(name, level_.kind);
  // Comes last, so that ruling out "backbtn" works as it does for a drawn hotspot.
  std::erase_if(ways, [&](const auto& way) { return shut_.contains({scene, way.first}); });
  return ways;
}

}  // namespace drive
