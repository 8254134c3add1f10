/*
 * Works out how an element is to be painted from what it says itself and what the groups around it
 * say. Every new placement starts from an outer one: of() adds one element's transform, frames,
 * conditions, mask and tween, and insideClip() opens a fresh layer for a clip's children. The
 * remaining methods read the gathered state to give markup, inherited attributes and the visible
 * area. Wrappers hold pointers to the elements' attributes, so the elements must outlive the
 * placements.
 */
#include "bake/placement.h"

#include <cmath>

#include "bake/transform.h"
#include "bake/tween.h"
#include "bake/words.h"

namespace bake {

using engine::Matrix;
using engine::stageBox;

namespace {

void addTween(const Element& element, const engine::Timeline& timeline, Placement& placement) {
  const std::string* pivotText = element.direction("pivot");
  const auto pivot = toNumbers(pivotText ? *pivotText : "0 0", 2, 2);
  const auto poses = toPoses(*element.direction("tween"), {pivot[0], pivot[1]}, timeline);
  // This already includes the element's own transform, since the caller sets toStage first.
  const Matrix toClip = placement.toClip();
  if (!toClip.invertible()) throw BadValue("a thing scaled to nothing cannot be tweened");
  // Poses from a tween further out in the same clip stay and are multiplied below, so nested
  // tweens add up.
  placement.layer.poses.resize(poses.size());
  for (std::size_t index = 0; index < poses.size(); ++index) {
    engine::Pose& outer = placement.layer.poses[index];
    // The pose is in the element's coordinates and the layer needs it in the clip's. If toClip
    // doubles sizes, a pose that shifts by 10 takes x to x/2, then x/2 + 10, then x + 20: a shift
    // by 20 in the clip.
    outer = {outer.matrix * toClip * poses[index].matrix * toClip.inverted(), outer.opacity * poses[index].opacity};
  }
  placement.moves = true;
}

}  // namespace

Placement Placement::of(const Element& element, const engine::Timeline& timeline) const {
  static const Attributes none;
  Placement inner = *this;
  // A shape paints itself with its attributes; a group hands them down.
  inner.wrappers.push_back({element.tag == "g" ? &element.attributes : &none, element.transform});
  // The mask and the tween below go through toClip(), so this has to be set before them.
  inner.toStage = toStage * element.transform;
  inner.loose = loose || element.direction("loose");
  inner.layer.overlay = layer.overlay || element.direction("overlay");
  if (const auto* on = element.direction("on")) inner.frames = common(frames, toFrameSet(*on, timeline));
  if (const auto* when = element.direction("when")) {
    for (const std::string& word : split(*when)) {
      const bool holds = !word.starts_with('!');
      // The word "!open" becomes the condition "open" that must not hold.
      inner.layer.conditions.push_back({word.substr(holds ? 0 : 1), holds});
    }
  }
  if (const auto* mask = element.direction("mask")) {
    const engine::Rect box = inner.toClip().apply(toRect(*mask));
    // Nested masks narrow each other; a first mask is cut with itself and so stays whole.
    inner.layer.mask = layer.mask.value_or(box).intersected(box);
  }
  if (element.direction("tween")) addTween(element, timeline, inner);
  return inner;
}

// Poses, conditions, mask and overlay are left out and start anew, while wrappers, moves and loose
// carry on. An origin of 10.6 is rounded to 11, and toClip() keeps the remaining -0.4.
Placement Placement::insideClip(int frameCount) const {
  // A whole-numbered origin keeps the pixels of neighbouring pictures on one grid.
  return {wrappers, toStage, {std::round(toStage.tx), std::round(toStage.ty)},
          moves,    loose,   FrameSet(frameCount, true)};
}

std::string Placement::inherited(const std::string& name, const std::string& otherwise) const {
  // The innermost wrapper is last, so going backwards finds the nearest value.
  for (auto each = wrappers.rbegin(); each != wrappers.rend(); ++each) {
    if (each->attributes->contains(name)) return each->attributes->at(name);
  }
  return otherwise;
}

engine::Rect Placement::window() const {
  if (loose) return {-stageBox.w, -stageBox.h, stageBox.w * 2, stageBox.h * 2};
  const double margin = moves ? stageBox.h / 2 : 0;
  return {-clipOrigin.x - margin, -clipOrigin.y - margin, stageBox.w + margin * 2, stageBox.h + margin * 2};
}

// Wrappers that only move things are folded into one, so that equal things at different places have equal markup.
std::string Placement::wrap(const std::string& markup) const {
  std::string opening;
  std::string closing = "</g>";
  // Transforms gather here until a wrapper with attributes needs a group of its own. That group
  // carries them, so the gathering starts again from the identity. The last group is written in
  // any case, which is why closing begins with one end tag.
  Matrix pending = Matrix::translation(-clipOrigin.x, -clipOrigin.y);
  for (const auto& [attributes, transform] : wrappers) {
    pending = pending * transform;
    if (attributes->empty()) continue;
    opening += openGroup(*attributes, pending);
    closing += "</g>";
    pending = {};
  }
  return opening + openGroup({}, pending) + markup + closing;
}

}  // namespace bake
