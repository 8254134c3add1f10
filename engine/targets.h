#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/clip.h"

// What can be tapped, and where: how tools and tests play without eyes.
namespace engine {

struct Target {
  Clip clip;
  Rect box;
  std::optional<Point> at;  // None when other things cover all of it.
  double uncovered = 0;     // How much of the box reaches it, in square stage units.
};

// Every clip inside `root` that shows, is not locked and reacts to a tap.
std::vector<Target> listTargets(const Clip& root);

// A point at which a tap reaches a clip whose dotted path ends in `pathEnd`.
std::optional<Point> pointReaching(const Clip& root, std::string_view pathEnd);

}  // namespace engine
