#pragma once

#include <string>
#include <vector>

#include "engine/module.h"

namespace bake {

// The pose on every frame of the timeline, in the element's own coordinates.
std::vector<engine::Pose> toPoses(const std::string& tween, engine::Point pivot, const engine::Timeline& timeline);

int highestFrameInTween(const std::string& tween);

}  // namespace bake
