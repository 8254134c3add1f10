#pragma once

#include "bake/element.h"
#include "bake/frame_set.h"
#include "engine/module.h"

namespace bake {

// All that the groups around an element say about it. Clips have no scale or turn of their own: those are painted into
// the pictures, so a clip's coordinates are the stage's, moved to its origin.
struct Placement {
  // The groups between the root and the element, which every picture is wrapped in to look as it would in place.
  struct Wrapper {
    const Attributes* attributes;
    engine::Matrix transform;
  };

  std::vector<Wrapper> wrappers;
  engine::Matrix toStage;
  engine::Point clipOrigin;
  bool moves = false;  // Under a tween, in this clip or one around it.
  bool loose = false;

  FrameSet frames;
  engine::Layer layer;  // Poses, conditions, mask and overlay so far.

  engine::Matrix toClip() const { return engine::Matrix::translation(-clipOrigin.x, -clipOrigin.y) * toStage; }

  // The placement of an element that stands here, in a clip with this timeline.
  Placement of(const Element& element, const engine::Timeline& timeline) const;
  // The placement of the children of a clip that is placed like this.
  Placement insideClip(int frameCount) const;
  // An attribute as the nearest wrapper gives it.
  std::string inherited(const std::string& name, const std::string& otherwise) const;
  // What part of the clip can ever be seen.
  engine::Rect window() const;
  std::string wrap(const std::string& markup) const;
};

}  // namespace bake
