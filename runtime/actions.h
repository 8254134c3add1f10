#pragma once

#include "runtime/behaviour.h"

// The small steps that tables are made of.
namespace runtime {

struct Sets {
  std::string flag;

  void run(const Spot& spot) const;
  void list(const Level&, Needs& needs) const { needs.flagsSet.insert(flag); }
};

struct Cue {
  std::string cue;

  void run(const Spot& spot) const;
  void list(const Level&, Needs& needs) const { needs.cues.insert(cue); }
};

// Takes the player to a scene, without cue or fade.
struct GoesTo {
  std::string scene;

  void run(const Spot& spot) const;
  void list(const Level&, Needs& needs) const { needs.scenes.insert(scene); }
};

struct EndsLevel {
  void run(const Spot& spot) const;
  void list(const Level&, Needs&) const {}
};

struct LocksInput {
  bool locked = true;

  void run(const Spot& spot) const;
  void list(const Level&, Needs&) const {}
};

// Takes an item's whole stack out of the inventory.
struct Removes {
  int item;

  void run(const Spot& spot) const;
  void list(const Level&, Needs& needs) const { needs.items.insert(item); }
};

// Ends a use that keeps the item: it stays, no longer selected.
struct PutsBack {
  int item;

  void run(const Spot& spot) const;
  void list(const Level&, Needs& needs) const { needs.items.insert(item); }
};

struct JumpsTo {
  int frame;

  void run(const Spot& spot) const { spot.clip.gotoAndStop(frame); }
  void list(const Level&, Needs& needs) const { needs.frames.insert(frame); }
};

struct PlaysFrom {
  int frame;

  void run(const Spot& spot) const { spot.clip.gotoAndPlay(frame); }
  void list(const Level&, Needs& needs) const { needs.frames.insert(frame); }
};

// Stops another clip of the scene on a frame, as a slot that is filled moves its panel on.
struct Moves {
  std::string clip;
  int frame;

  void run(const Spot& spot) const;
  void list(const Level&, Needs& needs) const { needs.siblings.insert(clip); }
};

// Plays another clip of the scene, from its second frame unless told otherwise.
struct Plays {
  std::string sibling;
  int from = 2;

  void run(const Spot& spot) const;
  void list(const Level&, Needs& needs) const { needs.siblings.insert(sibling); }
};

// Runs another clip's hook for the frame it rests on, now, as if it had just come there: a door that a finished
// animation opens. Its own start hook, if still waiting to run, is dropped rather than run twice.
struct Starts {
  std::string sibling;

  void run(const Spot& spot) const;
  void list(const Level&, Needs& needs) const { needs.siblings.insert(sibling); }
};

// Plays a child once, from its second frame to its last, where it stays: a glint that draws the eye to it.
struct Flashes {
  std::string child;

  void run(const Spot& spot) const;
  void list(const Level&, Needs& needs) const { needs.children.push_back({child, 2}); }
};

// Plays a child once round, from its second frame back to its first, where it stops: a notice that lights up and goes
// out again.
struct PlaysRound {
  std::string child;

  void run(const Spot& spot) const;
  void list(const Level&, Needs& needs) const { needs.children.push_back({child, 2}); }
};

// In a use rule: shows the target's child `s<item>` and plays it, if it has frames to play.
struct FillsSocket {
  void run(const Spot& spot) const;
  void list(const Level&, Needs&) const {}
};

// Only if all of the flags hold.
struct If {
  Names flags;
  Behaviours then;

  void run(const Spot& spot) const;
  void list(const Level& level, Needs& needs) const;
};

// Only if none of the flags hold.
struct Unless {
  Names flags;
  Behaviours then;

  void run(const Spot& spot) const;
  void list(const Level& level, Needs& needs) const;
};

// Only while this item is the one selected. The selection stays as it was.
struct IfSelected {
  int item;
  Behaviours then;

  void run(const Spot& spot) const;
  void list(const Level& level, Needs& needs) const;
};

// The first time only: unless the flag holds, sets it and goes on.
struct Once {
  std::string flag;
  Behaviours then;

  void run(const Spot& spot) const;
  void list(const Level& level, Needs& needs) const;
};

// Later, unless the clip has gone by then.
struct After {
  int ms;
  Behaviours then;

  void run(const Spot& spot) const;
  void list(const Level& level, Needs& needs) const { listAll(then, level, needs); }
};

// On every tap on a child.
struct OnTap {
  std::string child;
  Behaviours then;

  void run(const Spot& spot) const;
  void list(const Level& level, Needs& needs) const;
};

// Shows a child's next frame, and after its last the first.
struct Cycles {
  std::string child;

  void run(const Spot& spot) const;
  void list(const Level&, Needs& needs) const { needs.children.push_back({child, 2}); }
};

// Offers a child as a pickup until it is taken. Clips named `object<N>` in frame-bound levels need none of this.
struct Reveals {
  int item;
  std::string flag;
  std::string child = "mc";
  std::string cue;
  // Until these hold at a showing, the child stays hidden and takes no tap: a thing that is not ready to be taken.
  Names needs;

  void run(const Spot& spot) const;
  void list(const Level& level, Needs& listed) const;
};

// Hands the player a child at once, without a tap: it flies from where it stands to the inventory, as a tapped pickup
// does, for a thing that is plainly theirs the moment it is made, such as a candle just lit. If the level spends items
// on its flag, the first of them that is held gives it its slot as it lands.
struct Gives {
  int item;
  std::string flag;
  std::string child = "mc";
  std::string cue;

  void run(const Spot& spot) const;
  void list(const Level& level, Needs& needs) const;
};

// "obj_hit2", "obj_hit3", "obj_hit4" from "obj_hit", 2 and 4.
Names flagRun(const std::string& prefix, int first, int last);

}  // namespace runtime
