/*
 * Answers on which frames a layer exists, in what pose and under which conditions.
 */
#include "engine/module.h"

#include <functional>
#include <ranges>

namespace engine {

bool Layer::existsOn(int frame) const {
  return frames.empty() ||
         std::ranges::any_of(frames, [frame](FrameRange range) { return range.first <= frame && frame <= range.last; });
}

Pose Layer::poseOn(int frame) const {
  // Frames count from 1; a 0 would wrap the index. With 3 poses, frame 7 takes min(7, 3) - 1 = 2,
  // the last one.
  return poses.empty() ? Pose{} : poses[std::min<std::size_t>(frame, poses.size()) - 1];
}

bool Layer::meetsConditions(const std::function<bool(const std::string&)>& holds) const {
  return std::ranges::all_of(conditions, [&](const Condition& each) { return holds(each.flag) == each.holds; });
}

bool Timeline::drawsAlikeOnEveryFrame() const {
  return std::ranges::all_of(layers, [this](const Layer& layer) {
    const bool always =
        std::ranges::all_of(std::views::iota(1, frames + 1), [&](int frame) { return layer.existsOn(frame); });
    // If no two neighbours differ, all poses are equal. The timelines of child clips are not
    // looked at.
    return always && std::ranges::adjacent_find(layer.poses, std::not_equal_to()) == layer.poses.end();
  });
}

const Timeline* Module::timelineOf(const Layer& layer) const {
  const auto* clip = std::get_if<ClipLayer>(&layer.content);
  return clip ? &timelines[clip->timeline] : nullptr;
}

}  // namespace engine
