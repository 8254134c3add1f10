/*
 * Holds the clips that rest until a tap, a use or a flag sends them on. TapOpen and ClickOpen
 * return early when restoredBy reports their flag, and otherwise bind a tap that sets the flag and
 * then plays the clip. Toggle and ClueSource bind first and restore afterwards. The list methods
 * give the flags, cues, labels and children that a check can compare with the drawings. Handlers
 * that capture `this` need the behaviour to outlive them.
 */
#include "runtime/openers.h"

#include "runtime/actions.h"
#include "runtime/visit.h"

namespace runtime {

Behaviours opensAfter(const std::string& lock, const std::string& done) {
  return {Waits{done}, If{{lock}, {Sets{done}, PlaysFrom{2}}}};
}

void TapOpen::run(const Spot& spot) const {
  if (spot.restoredBy(flag)) return;
  onClick(spot.clip, [this, spot] {
    // Disarming comes first, so that a second tap during the opening does not play the clip on
    // again.
    disarm(spot.clip);
    spot.visit.flags.set(flag);
    spot.playOn();
  });
}

void ClickOpen::run(const Spot& spot) const {
  if (spot.restoredBy(flag)) return;
  // The visit has one such record, and each run overwrites it. With clips A and B armed in that
  // order, a click on either opens B.
  spot.visit.clickOpenRecord = [this, spot] {
    spot.visit.input.enablefalse();
    spot.visit.playsound(cue);
    spot.visit.flags.set(flag);
    disarm(spot.clip);
    spot.clip.gotoAndPlay(label);
  };
  // The record is looked up at the click and run from a copy, so the running action stays alive
  // even if the record is assigned anew meanwhile.
  onClick(spot.clip, [&visit = spot.visit] { engine::Action(visit.clickOpenRecord)(); });
}

void ClickOpen::list(const Level&, Needs& needs) const {
  needs.flagsSet.insert(flag);
  needs.labels.insert(label);
  needs.cues.insert(cue);
}

void Toggle::run(const Spot& spot) const {
  // The frame is taken at arming. A cover that has moved off it no longer matches and ignores
  // taps.
  onClick(spot.clip["mc"], [this, spot, shutFrame = spot.clip.frame()] {
    Flags& flags = spot.visit.flags;
    if (!flags.allHold(needs) || (!shuts && spot.clip.frame() != shutFrame)) return;
    flags.set(flag, !flags.holds(flag));
    spot.visit.playsound(cue);
    spot.playOn();
  });
  // This follows the binding and its result is ignored, because a clip restored as open must still
  // take the tap that shuts it.
  spot.restoredBy(flag);
}

void Toggle::list(const Level&, Needs& listed) const {
  listed.flagsSet.insert(flag);
  listed.reads(needs);
  listed.children.push_back({"mc"});
  listed.cues.insert(cue);
}

void ClueSource::run(const Spot& spot) const {
  onClick(spot.clip["mc"], [this, spot] {
    if (!flag.empty()) spot.visit.flags.set(flag);
    spot.playOn();
  });
  if (staysOpen) spot.restoredBy(flag);
}

void ClueSource::list(const Level&, Needs& needs) const {
  needs.flagsSet.insert(flag);
  needs.children.push_back({"mc"});
}

void Peek::run(const Spot& spot) const {
  onClick(spot.clip["mc"], [clip = spot.clip] {
    if (!clip.playing()) clip.gotoAndPlay(2);
  });
}

void Peek::list(const Level&, Needs& needs) const {
  needs.children.push_back({"mc"});
}

void UseTarget::run(const Spot& spot) const {
  if (spot.restoredBy(flag)) return;
  const engine::Clip target = spot.visit.level.kind == Kind::FrameBound ? spot.clip[zone] : spot.clip;
  onPress(target, [&visit = spot.visit, target] { upfun(visit, target.name()); });
}

void UseTarget::list(const Level& level, Needs& needs) const {
  needs.reads({flag});
  if (level.kind == Kind::FrameBound) needs.children.push_back({zone});
}

void Hint::run(const Spot& spot) const {
  spot.clip[zone].on(engine::Pointer::Release,
                     [clip = spot.clip, shown = spot.clip[hint], restsOn = spot.clip.frame()] {
                       if (clip.frame() == restsOn) playRound(shown);
                     });
}

void Hint::list(const Level&, Needs& needs) const {
  needs.children.insert(needs.children.end(), {{zone}, {hint, 2}});
}

void Sockets::run(const Spot& spot) const {
  const Flags& flags = spot.visit.flags;
  // Once all the items are in place there is nothing left to use, so the target is not armed.
  if (flags.allHold(flagRun("obj_hit", firstItem, lastItem))) return spot.clip.gotoAndStop(spot.nextRest);
  // The temporary works here only because UseTarget's handler captures the visit and the target
  // clip, not `this`.
  UseTarget().run(spot);
  for (int item = firstItem; item <= lastItem; ++item) {
    spot.clip[numbered("s", item)].setVisible(flags.holds(numbered("obj_hit", item)));
  }
}

void Sockets::list(const Level& level, Needs& needs) const {
  UseTarget().list(level, needs);
  needs.reads(flagRun("obj_hit", firstItem, lastItem));
  for (int item = firstItem; item <= lastItem; ++item) needs.children.push_back({numbered("s", item)});
}

}  // namespace runtime
