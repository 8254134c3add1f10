/*
 * Flattens the tree of nodes into a list of pictures, tap areas and text fields placed on the
 * stage, and answers pointer questions from that list. `place` walks down the tree and hands
 * transform, opacity, mask, overlay flag and filter on to what lies inside. `hitTest` then reads
 * the list from its end. The list holds bare pointers to nodes and layers, so it must not be used
 * after they are gone.
 */
#include "engine/layout.h"

#include <cmath>

namespace engine {
namespace {

void place(Node& node, const Placed& inside, const Filter* filter, Layout& layout) {
  // The nearest filter replaces those further out; they are not combined.
  if (node.filter) filter = &node.filter;
  for (const auto& [layer, child] : node.children) {
    if ((child && !child->visible) || !passes(filter, *layer)) continue;
    const Pose pose = layer->poseOn(node.frame);
    const Placed placed{layer,
                        child ? child.get() : &node,
                        inside.toStage * (child ? child->toParent() : pose.matrix),
                        inside.opacity * pose.opacity,
                        layer->mask ? inside.mask.intersected(inside.toStage.apply(*layer->mask)) : inside.mask,
                        inside.overlay || layer->overlay};
    // `takesPointerAt` inverts this matrix, so a layer squashed flat must not get into the list.
    // Skipping a clip also drops all that is in it.
    if (placed.opacity <= 0 || !placed.toStage.invertible()) continue;
    if (std::holds_alternative<ClipLayer>(layer->content)) {
      place(*child, placed, filter, layout);
    } else {
      layout.push_back(placed);
    }
  }
}

bool isOpaqueAt(const Picture& picture, const Rect& box, Point local) {
  if (!box.contains(local)) return false;
  const int columns = static_cast<int>(std::ceil(box.w / Picture::cellSize));
  const int column = static_cast<int>((local.x - box.x) / Picture::cellSize);
  const int row = static_cast<int>((local.y - box.y) / Picture::cellSize);
  // The turns must be in ascending order. A box 10 wide has 3 columns, so the point 5, 4 from its
  // corner is in cell 1 * 3 + 1 = 4. With turns {4, 6} one has passed there, so it is opaque; at
  // cell 6 two have passed, so it is clear.
  const auto turnsPassed =
      std::ranges::upper_bound(picture.coverage, row * columns + column) - picture.coverage.begin();
  return turnsPassed % 2 == 1;
}

}  // namespace

bool passes(const Filter* filter, const Layer& layer) {
  if (filter) return (*filter)(layer);
  // Without a filter each flag counts as false, so a layer that needs a flag to hold stays hidden.
  return layer.conditions.empty() || layer.meetsConditions([](const std::string&) { return false; });
}

Rect Placed::tapBox() const {
  if (overlay) return {};
  Rect local;
  if (const auto* area = std::get_if<AreaLayer>(&layer->content)) local = area->box;
  if (const auto* shown = std::get_if<PictureLayer>(&layer->content)) {
    // `solid` is measured from the picture's corner, so it is first shifted into the clip's
    // coordinates.
    local = Matrix::translation(shown->box.x, shown->box.y).apply(owner->module->pictures[shown->picture].solid);
  }
  return local.empty() ? Rect{} : toStage.apply(local).intersected(mask);
}

bool Placed::takesPointerAt(Point at) const {
  if (overlay || !mask.contains(at)) return false;
  const Point local = toStage.inverted().apply(at);
  if (const auto* area = std::get_if<AreaLayer>(&layer->content)) return area->box.contains(local);
  const auto* shown = std::get_if<PictureLayer>(&layer->content);
  // A text field gives false, so the pointer goes through to what lies beneath.
  return shown && isOpaqueAt(owner->module->pictures[shown->picture], shown->box, local);
}

Layout layOut(Node& root) {
  Layout layout;
  place(root, {}, nullptr, layout);
  return layout;
}

Node* hitTest(const Layout& layout, Point at) {
  const auto top =
      std::find_if(layout.rbegin(), layout.rend(), [at](const Placed& placed) { return placed.takesPointerAt(at); });
  // A locked clip on top ends the search; nothing below it is tried.
  return top == layout.rend() || isLockedIn(top->owner) ? nullptr : &top->owner->named();
}

bool isWithin(const Node* node, const Node* ancestor) {
  return node && (node == ancestor || isWithin(node->parent, ancestor));
}

bool isLockedIn(const Node* node) {
  return node && (node->locked || isLockedIn(node->parent));
}

}  // namespace engine
