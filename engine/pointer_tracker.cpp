/*
 * Follows the pointer over the stage and tells clips of it. Each move, press or release first goes
 * through `refresh`, which hit-tests a new layout and reports a change of the hovered clip as Out
 * and then Over. `send` carries an event from its target up through the parents to the root.
 */
#include "engine/pointer_tracker.h"

#include "engine/layout.h"
#include "engine/world.h"

namespace engine {
namespace {

// The innermost clip on which the pointer both went down and came up.
Clip sharedClip(const Clip& pressed, Clip released) {
  while (released && !isWithin(pressed.node(), released.node())) released = released.parent();
  // A press on one button and a release on its neighbour give the clip around both; a press on
  // nothing gives none.
  return released;
}

}  // namespace

void PointerTracker::moveTo(std::optional<Point> at) {
  at_ = at;
  refresh();
}

void PointerTracker::press(Point at) {
  moveTo(at);
  pressed_ = hovered_;
  root_.world.changed = true;
  send(Pointer::Press, pressed_);
}

void PointerTracker::release(Point at) {
  moveTo(at);
  // Settled before listeners of the release run, since they may change the tree.
  const Clip clicked = sharedClip(std::exchange(pressed_, {}), hovered_);
  root_.world.changed = true;
  send(Pointer::Release, hovered_);
  send(Pointer::Click, clicked);
  // The listeners may have changed what lies under the pointer.
  refresh();
}

void PointerTracker::refresh() {
  Node* under = at_ ? hitTest(layOut(root_), *at_) : nullptr;
  if (under == hovered_.node()) return;
  // Set before the events go out, so that listeners already find the new clip hovered.
  const Clip left = std::exchange(hovered_, under ? Clip(*under) : Clip());
  root_.world.changed = true;
  send(Pointer::Out, left);
  send(Pointer::Over, hovered_);
}

bool PointerTracker::overHandCursor() const {
  for (const Node* node = hovered_.node(); node; node = node->parent) {
    if (node->handCursor) return true;
  }
  return false;
}

void PointerTracker::send(Pointer event, const Clip& target) const {
  // The audience is fixed first, so a listener added during the event does not get it.
  std::vector<std::pair<Clip, std::shared_ptr<Subscription>>> audience;
  for (Node* node = target.node(); node; node = node->parent) {
    for (const auto& each : node->subscriptions) {
      if (each->event == event && (!each->accepts || each->accepts(target))) audience.emplace_back(Clip(*node), each);
    }
  }
  const World::Turn turn(root_.world);
  ++root_.world.happenings;
  for (const auto& [clip, subscription] : audience) {
    // An earlier listener may have removed this clip or cancelled this subscription.
    if (clip && !subscription->removed) subscription->listener({clip, target, at_.value_or(Point{})});
  }
}

}  // namespace engine
