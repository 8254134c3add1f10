/*
 * Works out a clip's timeline from directions, all but its layers. readClipHeader first surveys
 * the children for scene labels and the highest frame they name, then applies the clip's own
 * directions on top. The frame count is settled before the labels are read, because their frames
 * are worked out against the timeline so far.
 */
#include "bake/clip_header.h"

#include "bake/frame_set.h"
#include "bake/tween.h"
#include "bake/words.h"

namespace bake {
namespace {

// Finds the scenes among the clip's children, and the highest frame that any of them names.
void survey(const Element& element, engine::Timeline& timeline) {
  for (const Element& child : element.children) {
    blaming(child.where, [&] {
      if (const auto* on = child.direction("on")) timeline.frames = std::max(timeline.frames, highestFrameIn(*on));
      if (const auto* tween = child.direction("tween")) {
        timeline.frames = std::max(timeline.frames, highestFrameInTween(*tween));
      }
    });
    if (const auto* scenes = child.direction("scenes")) {
      // Scenes are numbered in the order they are met: on a timeline without labels, the first
      // gets frame 1 and the second frame 2. A label met again keeps its first number.
      for (const std::string& label : split(*scenes)) timeline.labels.emplace(label, timeline.labels.size() + 1);
      timeline.frames = std::max<int>(timeline.frames, timeline.labels.size());
    } else if (!isClip(child)) {
      // Goes down through plain groups but not into a nested clip, whose children count towards
      // its own timeline. The nested clip's own on and tween were still counted above.
      survey(child, timeline);
    }
  }
}

void readLabels(const std::string& labels, engine::Timeline& timeline) {
  for (const std::string& each : split(labels)) {
    const auto sides = split(each, "=");
    if (sides.size() != 2) throw BadValue("'" + each + "' is not label=frame");
    // A range counts by its first frame. The label must be new, also against those the scenes
    // gave.
    if (!timeline.labels.emplace(sides[0], toFrameRange(sides[1], timeline).first).second) {
      throw BadValue("the label '" + sides[0] + "' is used twice");
    }
  }
}

engine::Autoplay toAutoplay(const std::string& word) {
  if (word != "loop" && word != "once") throw BadValue("q:play is 'loop' or 'once'");
  return word == "loop" ? engine::Autoplay::Loop : engine::Autoplay::Once;
}

}  // namespace

// A button direction alone does not make an element a clip.
bool isClip(const Element& element) {
  return element.direction("clip") || element.direction("hotspot") || element.direction("play");
}

engine::Timeline readClipHeader(const Element& clip) {
  engine::Timeline timeline{.handCursor = clip.direction("hotspot") != nullptr,
                            .button = clip.direction("button") != nullptr};
  survey(clip, timeline);
  // Replaces the surveyed count, even with a smaller one.
  if (const auto* frames = clip.direction("frames")) timeline.frames = toInteger(*frames);
  if (timeline.frames < 1) throw BadValue("a clip needs at least one frame");
  if (const auto* labels = clip.direction("labels")) readLabels(*labels, timeline);
  if (const auto* play = clip.direction("play")) timeline.autoplay = toAutoplay(*play);
  return timeline;
}

}  // namespace bake
