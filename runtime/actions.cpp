/*
 * Carries out the steps of a level. `run` acts on the visit and the clip of a `Spot`, and a step
 * that holds others hands them on to `runAll` when its condition, delay or tap allows. `list` runs
 * nothing: it collects the items, flags, children and cues that a step names, and goes into nested
 * steps whether or not their condition would hold.
 */
#include "runtime/actions.h"

#include <algorithm>

#include "runtime/visit.h"

namespace runtime {
namespace {

// What a pickup of either kind needs: its item, the flag that it sets, its clip and its cue.
void listPickup(int item, const std::string& flag, const std::string& child, const std::string& cue, Needs& needs) {
  needs.items.insert(item);
  needs.flagsSet.insert(flag);
  needs.children.push_back({child});
  needs.cues.insert(cue);
}

// The item whose slot a gift with this flag takes over: the first held of those that the level spends on it, or none.
int spentFor(const Visit& visit, const std::string& flag) {
  const auto& [spentOn, spent] = visit.level.spent;
  if (spentOn != flag) return 0;
  // The order of the list decides when several are held. With 4 and 7 listed and only 7 held, the
  // result is 7; 0 stands for none.
  const auto held = std::ranges::find_if(spent, [&](int each) { return visit.inventory.getspace(each) != 0; });
  return held == spent.end() ? 0 : *held;
}

}  // namespace

void Sets::run(const Spot& spot) const {
  spot.visit.flags.set(flag);
}

void Cue::run(const Spot& spot) const {
  spot.visit.playsound(cue);
}

void GoesTo::run(const Spot& spot) const {
  spot.visit.gameMc.gotoAndStop(scene);
}

void EndsLevel::run(const Spot& spot) const {
  spot.visit.removel();
}

void LocksInput::run(const Spot& spot) const {
  locked ? spot.visit.input.enablefalse() : spot.visit.input.enabletrue();
}

void Removes::run(const Spot& spot) const {
  spot.visit.inventory.visiblefalse(item);
}

void PutsBack::run(const Spot& spot) const {
  spot.visit.inventory.visibletrue(item);
}

void Plays::run(const Spot& spot) const {
  spot.visit.gameMc[sibling].gotoAndPlay(from);
}

void Starts::run(const Spot& spot) const {
  spot.visit.gameMc[sibling].rerun();
}

void Moves::run(const Spot& spot) const {
  spot.visit.gameMc[clip].gotoAndStop(frame);
}

void Flashes::run(const Spot& spot) const {
  playOnce(spot.clip[child]);
}

void PlaysRound::run(const Spot& spot) const {
  playRound(spot.clip[child]);
}

void FillsSocket::run(const Spot& spot) const {
  // The socket is found by the item's number, so the clip needs a child named for each item that
  // can fill it.
  const engine::Clip socket = spot.clip[numbered("s", spot.item)];
  socket.setVisible(true);
  socket.gotoAndPlay(2);
}

void If::run(const Spot& spot) const {
  // The flags are looked at once, when the step runs; setting them later does not set off `then`.
  if (spot.visit.flags.allHold(flags)) runAll(then, spot);
}

void If::list(const Level& level, Needs& needs) const {
  needs.reads(flags);
  listAll(then, level, needs);
}

void Unless::run(const Spot& spot) const {
  const Flags& held = spot.visit.flags;
  // A single held flag is enough to stop it. With no flags named, `then` runs every time.
  if (std::ranges::none_of(flags, [&](const std::string& flag) { return held.holds(flag); })) runAll(then, spot);
}

void Unless::list(const Level& level, Needs& needs) const {
  needs.reads(flags);
  listAll(then, level, needs);
}

void IfSelected::run(const Spot& spot) const {
  if (spot.visit.inventory.selected().objectId == item) runAll(then, spot);
}

void IfSelected::list(const Level& level, Needs& needs) const {
  needs.items.insert(item);
  listAll(then, level, needs);
}

void Once::run(const Spot& spot) const {
  if (spot.visit.flags.holds(flag)) return;
  // Set before the steps run, so that they already find the flag held and cannot enter this step a
  // second time.
  spot.visit.flags.set(flag);
  runAll(then, spot);
}

void Once::list(const Level& level, Needs& needs) const {
  needs.flagsSet.insert(flag);
  listAll(then, level, needs);
}

void After::run(const Spot& spot) const {
  // The spot is copied but the step is captured by `this`, so the step must still exist when the
  // time is up. The same goes for the tap in `OnTap`.
  spot.clip.after(ms, [this, spot] { runAll(then, spot); });
}

void OnTap::run(const Spot& spot) const {
  onClick(spot.clip[child], [this, spot] { runAll(then, spot); });
}

void OnTap::list(const Level& level, Needs& needs) const {
  needs.children.push_back({child});
  listAll(then, level, needs);
}

void Cycles::run(const Spot& spot) const {
  const engine::Clip display = spot.clip[child];
  // Frames count from 1, and the last wraps to the first: of 3 frames, 1 gives 1 % 3 + 1 = 2, and
  // 3 gives 3 % 3 + 1 = 1.
  if (display) display.gotoAndStop(display.frame() % display.frameCount() + 1);
}

// Shows the pickup once all its flags hold, unless it has been taken. The flags are read only
// here, so the step has to run again after they change.
void Reveals::run(const Spot& spot) const {
  const engine::Clip pickup = spot.clip[child];
  const bool ready = spot.visit.flags.allHold(needs);
  pickup.setVisible(ready && !spot.visit.pickups.taken(flag));
  if (!ready) return;
  pickup.setHandCursor(true);
  // The click handler keeps a reference to the visit and `this`, so both must outlive the clip's
  // listener.
  pickup.on(engine::Pointer::Click, [this, &visit = spot.visit](const engine::PointerEvent& event) {
    visit.playsound(cue);
    visit.pickups.clickFunction(event.listener, item, flag, event.at);
  });
}

// `needs` is the step's own member here, the flags to wait for, so the collector goes by another
// name.
void Reveals::list(const Level&, Needs& listed) const {
  listPickup(item, flag, child, cue, listed);
  listed.reads(needs);
}

// Hands over the item without a click, as if the gift had been clicked at its own origin. When run
// again after the gift was taken, it only hides the clip, so nothing is given twice.
void Gives::run(const Spot& spot) const {
  Visit& visit = spot.visit;
  const engine::Clip gift = spot.clip[child];
  if (visit.pickups.taken(flag)) return gift.setVisible(false);
  visit.playsound(cue);
  visit.pickups.clickFunction(gift, item, flag, gift.toStage({}), spentFor(visit, flag));
}

void Gives::list(const Level&, Needs& needs) const {
  listPickup(item, flag, child, cue, needs);
}

// Both ends are included: 2 to 4 gives three names, and a `last` below `first` gives none.
Names flagRun(const std::string& prefix, int first, int last) {
  Names flags;
  for (int number = first; number <= last; ++number) flags.push_back(numbered(prefix, number));
  return flags;
}

}  // namespace runtime
