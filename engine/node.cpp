/*
 * Keeps a living tree of clips and text fields in step with their timelines. `create` builds a
 * node and, through `placeChildren`, all that is below it. `jump` moves a clip to another frame,
 * and `step` goes through `jump` as well. A move first puts the new frame's children in place and
 * then runs its script, which may move the clip again.
 */
#include "engine/node.h"

#include "engine/world.h"

namespace engine {
namespace {

const Timeline& timelineFor(const Module* module, const Layer& layer) {
  // Static, because nodes keep a reference to it.
  static const Timeline oneEmptyFrame;
  const Timeline* timeline = module ? module->timelineOf(layer) : nullptr;
  return timeline ? *timeline : oneEmptyFrame;
}

bool needsNode(const Layer& layer) {
  return std::holds_alternative<ClipLayer>(layer.content) || std::holds_alternative<FieldLayer>(layer.content);
}

}  // namespace

// `timeline` is looked up through the member `module`, which must therefore be declared before it.
// Holding the module also keeps alive the layer and timeline that lie in it.
Node::Node(World& world, Node* parent, std::shared_ptr<const Module> source, const Layer& layer)
    : world(world),
      parent(parent),
      module(std::move(source)),
      layer(layer),
      timeline(timelineFor(module.get(), layer)),
      name(layer.name),
      playing(timeline.autoplay != Autoplay::Never),
      looping(timeline.autoplay == Autoplay::Loop),
      handCursor(timeline.handCursor) {
  if (const auto* clip = std::get_if<ClipLayer>(&layer.content)) position = clip->origin;
  if (const auto* field = std::get_if<FieldLayer>(&layer.content)) {
    position = field->baseline;
    text = field->text;
  }
}

std::shared_ptr<Node> Node::create(World& world, Node* parent, std::shared_ptr<const Module> module,
                                   const Layer& layer) {
  auto node = std::make_shared<Node>(world, parent, std::move(module), layer);
  // Queued before the children are made, so a clip's script comes ahead of those inside it.
  world.queueScript(*node);
  node->placeChildren();
  return node;
}

void Node::jump(int target, bool play) {
  if (target < 1) return;
  target = std::min(target, timeline.frames);
  const World::Turn turn(world);
  // A clip at rest that is played again from an earlier frame has not looped.
  const bool wentBack = playing && target < frame;
  playing = play;
  // On the same frame only `playing` changes; the children stay and the script does not run again.
  if (target == frame) return;
  frame = target;
  ++arrivals;
  placeChildren();
  // Say the script of frame 5 stops the clip and then plays it from 2. The inner `jump` finds it
  // at rest and sees no loop, but afterwards frame 2 is below target 5, which marks one.
  runScript();
  // Judged after the script, which may stop the clip and set it off again.
  looping = playing && (looping || wentBack || frame < target);
}

void Node::step() {
  const int next = frame % timeline.frames + 1;
  // With 10 frames, 9 leads to 10 and 10 to 1. A clip that plays once stops on arriving at 10.
  jump(next, timeline.autoplay != Autoplay::Once || next < timeline.frames);
}

void Node::runScript() {
  const auto found = scripts.find(frame);
  if (found == scripts.end()) return;
  const Action script = found->second;  // A copy, since the script may bind this frame again.
  script();
}

void Node::placeChildren() {
  std::vector<Child> before = std::exchange(children, {});
  for (const Layer& each : timeline.layers) {
    if (!each.existsOn(frame)) continue;
    // Matched by the layer's address, so a clip that is on both frames keeps its node and state.
    const auto old = std::ranges::find(before, &each, &Child::layer);
    if (old != before.end()) {
      children.push_back({&each, std::move(old->node)});
    } else {
      children.push_back({&each, needsNode(each) ? create(world, this, module, each) : nullptr});
    }
  }
  for (Child& old : before) {
    // Null for pictures and tap areas, and also for nodes that were moved over above.
    if (!old.node) continue;
    if (old.node->attached) {
      children.push_back(std::move(old));
    } else {
      world.bury(std::move(old.node));
    }
  }
  sortChildren();
  world.changed = true;
  ++world.happenings;
}

void Node::detach() {
  const World::Turn turn(world);
  // Must come before the erasing, which may drop the last other pointer to this node while it is
  // still at work.
  world.bury(shared_from_this());
  std::erase_if(parent->children, [this](const Child& child) { return child.node.get() == this; });
  world.changed = true;
  ++world.happenings;
}

void Node::sortChildren() {
  std::ranges::stable_sort(children, {}, [](const Child& child) { return child.node ? child.node->raised : 0U; });
}

Matrix Node::toParent() const {
  const Matrix posed = layer.poseOn(parent ? parent->frame : 1).matrix;
  // The rightmost acts first: with scaleX -1 and x 100, a point at 5 goes to -5, then to 95, and
  // then through the pose.
  return posed * Matrix::translation(position.x, position.y) * Matrix::scaling(scaleX, 1);
}

Matrix Node::toStage() const {
  return parent ? parent->toStage() * toParent() : toParent();
}

Node& Node::named() {
  return name.empty() && parent ? parent->named() : *this;
}

}  // namespace engine
