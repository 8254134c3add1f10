#include "engine/targets.h"

#include <cmath>

#include "engine/layout.h"

namespace engine {
namespace {

constexpr int samplesAcross = 13;

Node& topOf(Node& node) {
  return node.parent ? topOf(*node.parent) : node;
}

// The clip that answers a tap whose innermost clip is `hit`.
const Node* answering(Node* hit) {
  for (const Node* node = hit; node; node = node->parent) {
    for (const auto& each : node->subscriptions) {
      if (each->event == Pointer::Over || each->event == Pointer::Out) continue;
      if (!each->accepts) return node;
      if (each->accepts(Clip(*hit))) return hit;
    }
  }
  return nullptr;
}

// Tries a grid of points over the box and keeps the one nearest to the middle that counts. An aimed probe prefers one
// whose neighbours a few units away count too, since a window that scales the stage may land a pointer a unit or two
// off; that costs four more hit tests a point, so only a tap that is about to be made asks for it.
template <typename Counts>
Target probe(const Layout& layout, Node& node, Counts counts, bool aimed = false) {
  constexpr double margin = 3;
  Target target{Clip(node)};
  for (const Placed& placed : layout) {
    if (isWithin(placed.owner, &node)) target.box = target.box.united(placed.tapBox());
  }
  const Rect& box = target.box;
  const auto offCentre = [&](Point p) { return std::hypot(p.x - box.x - box.w / 2, p.y - box.y - box.h / 2); };
  const auto countsAround = [&](Point p) {
    for (const Point step : {Point{margin, 0}, Point{-margin, 0}, Point{0, margin}, Point{0, -margin}}) {
      if (!counts(hitTest(layout, {p.x + step.x, p.y + step.y}))) return false;
    }
    return true;
  };
  std::optional<Point> edge;
  for (int sample = 0; sample < samplesAcross * samplesAcross && !box.empty(); ++sample) {
    const Point at{std::floor(box.x + box.w * (sample % samplesAcross + 0.5) / samplesAcross),
                   std::floor(box.y + box.h * (sample / samplesAcross + 0.5) / samplesAcross)};
    if (!counts(hitTest(layout, at))) continue;
    target.uncovered += box.w * box.h / (samplesAcross * samplesAcross);
    std::optional<Point>& best = !aimed || countsAround(at) ? target.at : edge;
    if (!best || offCentre(at) < offCentre(*best)) best = at;
  }
  if (!target.at) target.at = edge;
  return target;
}

void collectNamed(Node& node, std::vector<Node*>& found) {
  if (!node.visible || node.locked) return;
  if (!node.name.empty()) found.push_back(&node);
  for (const Node::Child& child : node.children) {
    if (child.node) collectNamed(*child.node, found);
  }
}

std::vector<Node*> namedInside(const Clip& root) {
  std::vector<Node*> found;
  if (root) collectNamed(*root.node(), found);
  return found;
}

}  // namespace

std::vector<Target> listTargets(const Clip& root) {
  std::vector<Target> targets;
  const Layout layout = root ? layOut(topOf(*root.node())) : Layout();
  for (Node* node : namedInside(root)) {
    if (answering(node) != node) continue;
    Target target = probe(layout, *node, [node](Node* hit) { return answering(hit) == node; });
    if (!target.box.empty()) targets.push_back(std::move(target));
  }
  return targets;
}

std::optional<Point> pointReaching(const Clip& root, std::string_view pathEnd) {
  const Layout layout = root ? layOut(topOf(*root.node())) : Layout();
  const std::string ending = "." + std::string(pathEnd);
  for (Node* node : namedInside(root)) {
    if (!ending.ends_with(node->name) || !("." + Clip(*node).path()).ends_with(ending)) continue;
    // Best is a point where no child of it answers instead.
    const auto itself = [node](Node* hit) { return isWithin(hit, node) && answering(hit) == answering(node); };
    const auto within = [node](Node* hit) { return isWithin(hit, node); };
    if (const auto at = probe(layout, *node, itself, true).at) return at;
    if (const auto at = probe(layout, *node, within, true).at) return at;
  }
  return {};
}

}  // namespace engine
