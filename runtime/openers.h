#pragma once

#include "runtime/behaviour.h"

// What a clip waits for on a rest frame, puzzles apart. Each goes straight on to the next rest once its flag holds.
namespace runtime {

// Nothing of its own: something else sets the flag, and may play the clip.
struct Waits {
  std::string flag;

  void run(const Spot& spot) const { spot.restoredBy(flag); }
  void list(const Level&, Needs& needs) const { needs.reads({flag}); }
};

// A clip that opens once a lock elsewhere is solved: the first showing after plays its opening, the later ones show
// it open. The done flag is stored as the opening starts.
Behaviours opensAfter(const std::string& lock, const std::string& done);

// One tap on the clip plays it on, with input free.
struct TapOpen {
  std::string flag;

  void run(const Spot& spot) const;
  void list(const Level&, Needs& needs) const { needs.flagsSet.insert(flag); }
};

// One tap on the clip locks input and plays it from a label. Of several in a scene, the one armed last opens.
struct ClickOpen {
  std::string flag;
  std::string label = "p1";
  std::string cue;

  void run(const Spot& spot) const;
  void list(const Level& level, Needs& needs) const;
};

// A tap on the child `mc` opens it, and the next shuts it at once.
struct Toggle {
  std::string flag;
  std::string cue;
  Names needs;        // Until these hold, a tap does nothing.
  bool shuts = true;  // If not, it is a cover that answers on this frame only.

  void run(const Spot& spot) const;
  void list(const Level& level, Needs& listed) const;
};

// A tap on the child `mc` plays it on and counts the clue as seen. Without a flag it is a mere peek.
struct ClueSource {
  std::string flag;
  bool staysOpen = true;

  void run(const Spot& spot) const;
  void list(const Level& level, Needs& needs) const;
};

// A tap on the child `mc` plays it once round, back to its first frame, with input free: what it holds can be taken
// while it plays. A tap while it plays changes nothing.
struct Peek {
  void run(const Spot& spot) const;
  void list(const Level& level, Needs& needs) const;
};

// A press runs the level's use rules: on the child `zone` in a frame-bound level, else on the clip itself.
struct UseTarget {
  std::string flag;
  std::string zone = "hit1";

  void run(const Spot& spot) const;
  void list(const Level& level, Needs& needs) const;
};

// A release over the use target's zone, while the clip still rests on this frame, plays its child `hint` once:
// a word from the thing that wants something. A press that starts the clip's animation has moved it on already.
struct Hint {
  std::string zone = "hit1";
  std::string hint = "tx";

  void run(const Spot& spot) const;
  void list(const Level& level, Needs& needs) const;
};

// A use target with a child `s<item>` for each of these items, hidden until its `obj_hit<item>` holds.
struct Sockets {
  int firstItem;
  int lastItem;

  void run(const Spot& spot) const;
  void list(const Level& level, Needs& needs) const;
};

}  // namespace runtime
