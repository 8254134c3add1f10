/*
 * Turns the tree of nodes into the flat list, bottom first, that a renderer draws. The tree is
 * laid out once, and each placed layer becomes a picture or a text, or is dropped if it has
 * nothing to show. On the way the halos of glowing clips are slipped in, and the button under the
 * pointer is lit or sunk.
 */
#include "engine/draw_list.h"

#include "engine/layout.h"

namespace engine {
namespace {

constexpr double hoverLight = 0.14;
constexpr double pressLight = -0.18;
constexpr double pressDepth = 2;

// The search starts with the node itself and gives null if no node up to the root passes.
template <typename Test>
const Node* nearest(const Node* node, Test test) {
  while (node && !test(*node)) node = node->parent;
  return node;
}

const Node* buttonAround(const Clip& clip) {
  return nearest(clip.node(), [](const Node& node) { return node.timeline.button; });
}

std::optional<Drawn> toDrawn(const Placed& placed) {
  Drawn drawn{{}, placed.toStage, placed.opacity, 0, placed.mask};
  if (const auto* shown = std::get_if<PictureLayer>(&placed.layer->content)) {
    // Leaves out pictures that lie wholly outside their mask.
    if (placed.toStage.apply(shown->box).intersected(placed.mask).empty()) return {};
    const Picture& picture = placed.owner->module->pictures[shown->picture];
    drawn.content = DrawnPicture{picture.id, &picture.stripes, shown->box};
    return drawn;
  }
  const auto* field = std::get_if<FieldLayer>(&placed.layer->content);
  if (!field || placed.owner->text.empty()) return {};
  drawn.content = DrawnText{placed.owner->text, field->style};
  return drawn;
}

// All of a clip's halos go beneath all of its pictures.
void addHalos(const Layout& layout, const Node& glowing, DrawList& list) {
  for (const Placed& placed : layout) {
    auto drawn = isWithin(placed.owner, &glowing) ? toDrawn(placed) : std::nullopt;
    auto* picture = drawn ? std::get_if<DrawnPicture>(&drawn->content) : nullptr;
    if (!picture) continue;
    picture->glow = glowing.glow;
    list.push_back(*drawn);
  }
}

}  // namespace

DrawList listDrawing(Node& root, const Clip& hovered, const Clip& pressed) {
  const Node* litButton = buttonAround(hovered);
  // A button sinks only while the pointer is over the one that was pressed: press A, drag to B,
  // and B is merely lit.
  const bool sunk = litButton == buttonAround(pressed);
  const Layout layout = layOut(root);
  const Node* haloed = nullptr;
  DrawList list;
  for (const Placed& placed : layout) {
    const Node* glowing = nearest(placed.owner, [](const Node& node) { return node.glow.has_value(); });
    // Done before the layer itself is listed, so the halos lie beneath it.
    if (glowing && glowing != haloed) addHalos(layout, *(haloed = glowing), list);
    auto drawn = toDrawn(placed);
    if (!drawn) continue;
    if (isWithin(placed.owner, litButton)) {
      drawn->light = sunk ? pressLight : hoverLight;
      drawn->toStage.ty += sunk ? pressDepth : 0;
    }
    list.push_back(std::move(*drawn));
  }
  return list;
}

}  // namespace engine
