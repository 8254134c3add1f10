/*
 * Carries out the questions and commands of a clip handle on the node behind it. A handle holds
 * only a weak reference, which its methods resolve through `node()` before they touch anything.
 * What shows is set through `show`, which marks the world as changed; timed calls become tasks of
 * the world's scheduler, and listeners are kept on the node by event and key.
 */
#include "engine/clip.h"

#include "engine/node.h"
#include "engine/world.h"

namespace engine {
namespace {

constexpr std::string_view routerKey = "router";

// Returns a copy of the field, or the type's empty value (false, 0, "", no parent) for a clip that
// is gone.
template <typename T>
T read(const Node* node, T Node::*field) {
  return node ? node->*field : T{};
}

// Changes something that shows, and asks for a new picture only if it really changed.
template <typename T>
void show(Node* node, T Node::*field, T value) {
  if (!node || node->*field == value) return;
  node->*field = std::move(value);
  node->world.changed = true;
}

// Goes depth first in the order of the children, so a match inside an earlier child wins over a
// later child itself. Without `anyDepth` only nameless children are entered: "b" is found inside a
// nameless clip, but not inside one named "a".
Node* search(Node& node, std::string_view name, bool anyDepth) {
  for (const Node::Child& child : node.children) {
    if (!child.node) continue;
    if (child.node->name == name) return child.node.get();
    if (!anyDepth && !child.node->name.empty()) continue;
    if (Node* found = search(*child.node, name, anyDepth)) return found;
  }
  return nullptr;
}

Clip handle(Node* node) {
  return node ? Clip(*node) : Clip();
}

// For a clip that is gone nothing is scheduled, and the ticket is empty.
Ticket schedule(Task task) {
  Node* owner = task.owner.node();
  return owner ? owner->world.scheduler.add(std::move(task)) : Ticket();
}

}  // namespace

// The node must already be owned by a `shared_ptr`; otherwise the handle is empty from the start.
Clip::Clip(Node& node) : node_(node.weak_from_this()) {}

// The lock ends with this call, so the pointer is for immediate use and must not be stored. A node
// marked as gone counts as removed even while something still owns it.
Node* Clip::node() const {
  const auto node = node_.lock();
  return node && !node->gone ? node.get() : nullptr;
}

std::string Clip::name() const {
  return read(node(), &Node::name);
}

// An empty path above adds no dot: below a nameless root, "b" inside "a" gives "a.b", not ".a.b".
std::string Clip::path() const {
  const std::string above = parent() ? parent().path() : "";
  return above.empty() ? name() : above + "." + name();
}

Clip Clip::parent() const {
  Node* above = read(node(), &Node::parent);
  return above ? Clip(above->named()) : Clip();
}

// Takes one step for each name: "a.b" looks up "a" here and then "b" from there. A step that finds
// nothing gives an empty handle, and so do all steps after it.
Clip Clip::operator[](std::string_view path) const {
  const std::size_t dot = path.find('.');
  const Clip child = handle(node() ? search(*node(), path.substr(0, dot), false) : nullptr);
  return dot == path.npos ? child : child[path.substr(dot + 1)];
}

Clip Clip::find(std::string_view name) const {
  return handle(node() ? search(*node(), name, true) : nullptr);
}

Clip Clip::attach(std::shared_ptr<const Module> module, std::string name) const {
  Node* self = node();
  if (!self) return {};
  // Taken before `module` is moved away below. The module must not be null, and the new child
  // entry points into it.
  const Layer& root = module->root;
  const auto child = Node::create(self->world, self, std::move(module), root);
  child->name = std::move(name);
  child->attached = true;
  self->children.push_back({&root, child});
  return Clip(*child);
}

// Clips that a timeline placed are not `attached`, so this leaves them alone.
void Clip::remove() const {
  if (read(node(), &Node::attached)) node()->detach();
}

void Clip::keep(std::shared_ptr<void> state) const {
  if (Node* self = node()) self->kept.push_back(std::move(state));
}

const Module* Clip::module() const {
  return node() ? node()->module.get() : nullptr;
}

int Clip::frame() const {
  return read(node(), &Node::frame);
}

int Clip::frameCount() const {
  return node() ? node()->timeline.frames : 0;
}

std::string Clip::label() const {
  const Node* self = node();
  if (!self) return "";
  for (const auto& [label, frame] : self->timeline.labels) {
    if (frame == self->frame) return label;
  }
  return "";
}

std::vector<std::string> Clip::labels() const {
  std::vector<std::string> names;
  if (!node()) return names;
  for (const auto& [label, frame] : node()->timeline.labels) names.push_back(label);
  // Labels that share a frame come in no particular order.
  std::ranges::sort(names, {}, [this](const std::string& label) { return frameOf(label); });
  return names;
}

// Frames count from 1, so 0 is free to mean an unknown label, and the jumps by label pass it on as
// it is.
int Clip::frameOf(std::string_view label) const {
  if (!node()) return 0;
  const auto& labels = node()->timeline.labels;
  const auto found = labels.find(label);
  return found == labels.end() ? 0 : found->second;
}

bool Clip::playing() const {
  return read(node(), &Node::playing);
}

void Clip::play() const {
  if (Node* self = node()) self->playing = true;
}

void Clip::stop() const {
  if (Node* self = node()) self->playing = self->looping = false;
}

void Clip::gotoAndPlay(int frame) const {
  if (Node* self = node()) self->jump(frame, true);
}

void Clip::gotoAndStop(int frame) const {
  if (Node* self = node()) self->jump(frame, false);
}

void Clip::bind(int frame, Action script) const {
  Node* self = node();
  if (!self) return;
  // Each frame has one script, so a second `bind` replaces the first.
  self->scripts[frame] = std::move(script);
  if (frame == self->frame) self->world.queueScript(*self);
}

void Clip::rerun() const {
  Node* self = node();
  if (!self) return;
  // Stays in scope until the script has returned, so the whole run belongs to this turn.
  const World::Turn turn(self->world);
  ++self->arrivals;
  self->runScript();
}

bool Clip::visible() const {
  return read(node(), &Node::visible);
}

void Clip::setVisible(bool visible) const {
  show(node(), &Node::visible, visible);
}

Point Clip::position() const {
  return read(node(), &Node::position);
}

void Clip::setPosition(Point position) const {
  show(node(), &Node::position, position);
}

void Clip::setScaleX(double scale) const {
  show(node(), &Node::scaleX, scale);
}

void Clip::setGlow(std::optional<Glow> glow) const {
  show(node(), &Node::glow, glow);
}

void Clip::bringToFront() const {
  Node* self = node();
  if (!self || !self->parent) return;
  // The counter is shared by the whole world and grows with each call, so the clip raised last has
  // the highest number: A gets 1, B gets 2, and A raised again gets 3. As the number is new, this
  // also asks for a new picture.
  show(self, &Node::raised, ++self->world.timesRaised);
  self->parent->sortChildren();
}

Point Clip::toStage(Point local) const {
  return node() ? node()->toStage().apply(local) : local;
}

Point Clip::fromStage(Point onStage) const {
  return node() ? node()->toStage().inverted().apply(onStage) : onStage;
}

std::string Clip::text() const {
  return read(node(), &Node::text);
}

void Clip::setText(std::string text) const {
  show(node(), &Node::text, std::move(text));
}

// Functions cannot be compared, so unlike the setters that use `show` this asks for a new picture
// each time.
void Clip::setFilter(std::function<bool(const Layer&)> shows) const {
  if (Node* self = node()) self->filter = std::move(shows);
  redraw();
}

void Clip::foresee(std::function<std::vector<std::string>()> labels) const {
  Node* self = node();
  if (!self) return;
  self->foresight = std::move(labels);
  // Counted as a happening, not as a change, since the clip looks the same as before.
  ++self->world.happenings;
}

void Clip::redraw() const {
  if (Node* self = node()) self->world.changed = true;
}

void Clip::on(Pointer event, Listener listener, std::string_view key) const {
  Node* self = node();
  if (!self) return;
  // Clears the same event and key first, which keeps them unique. The new subscription then goes
  // to the end, where `route` expects it.
  off(event, key);
  self->subscriptions.push_back(
      std::make_shared<Subscription>(Subscription{event, std::string(key), std::move(listener)}));
}

void Clip::on(Pointer event, Action action, std::string_view key) const {
  on(event, Listener([action = std::move(action)](const PointerEvent&) { action(); }), key);
}

void Clip::off(Pointer event, std::string_view key) const {
  if (!node()) return;
  // The single `=` assigns: it stores the match in `removed` and also returns it to `erase_if`.
  // Whoever still shares the subscription can thus tell that it has been taken away.
  std::erase_if(node()->subscriptions,
                [&](const auto& each) { return each->removed = each->event == event && each->key == key; });
}

void Clip::route(std::function<bool(const Clip&)> accepts, Listener listener) const {
  // Under its own key the router can stand beside an ordinary click listener of the same clip, and
  // neither replaces the other.
  on(Pointer::Click, std::move(listener), routerKey);
  if (Node* self = node()) self->subscriptions.back()->accepts = std::move(accepts);
}

void Clip::stopRouting() const {
  off(Pointer::Click, routerKey);
}

void Clip::setHandCursor(bool hand) const {
  show(node(), &Node::handCursor, hand);
}

void Clip::setLocked(bool locked) const {
  show(node(), &Node::locked, locked);
}

bool Clip::locked() const {
  return read(node(), &Node::locked);
}

Ticket Clip::after(double ms, Action action) const {
  return schedule({Task::Kind::Once, *this, std::move(action), ms});
}

Ticket Clip::every(double ms, Action action) const {
  return schedule({Task::Kind::Repeating, *this, std::move(action), ms});
}

Ticket Clip::eachFrame(Action action) const {
  return schedule({Task::Kind::EachFrame, *this, std::move(action)});
}

Ticket Clip::watch(Action action) const {
  return schedule({Task::Kind::Watch, *this, std::move(action)});
}

// The start is the position at the time of the call: if a move from 0 to 100 is replaced at 40,
// the new one sets out from 40. Seconds become the milliseconds that tasks count in.
Ticket Clip::tweenTo(Point target, double seconds, Action done, Easing easing) const {
  return schedule({Task::Kind::Tween, *this, std::move(done), seconds * 1000, position(), target, easing});
}

}  // namespace engine
