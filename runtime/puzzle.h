#pragma once

#include <optional>

#include "runtime/behaviour.h"

// What all locks and puzzles share: numbered pieces, and what a solve does.
namespace runtime {

struct Opens {
  std::string flag;
  Names clues;        // Until these hold, the right answer does nothing.
  bool pays = false;  // Coins, when the shell is there.
  int removes = 0;    // An item that leaves the inventory.
  // After the level's lock delay, unless the scene has been left. If none, the clip plays on: in a label-bound level
  // from `label`.
  Behaviours then;
  std::optional<int> delay;
  std::string label = "p1";
  // Run each time the answer shows before the clues have been seen: the lock's word for what it waits for, such as
  // its clue's mark catching the light.
  Behaviours beforeClues;

  void list(const Level& level, Needs& needs) const;
};

// The prefix of the pieces' names: `chosen` if given, else as usual for the level's kind.
std::string piecePrefix(const Level& level, const std::string& chosen);
// Lists the children <prefix>1, <prefix>2..., each with at least the frames given.
void listPieces(const std::string& prefix, const std::vector<int>& frames, Needs& needs);

// One showing of a puzzle.
struct Puzzle {
  Spot spot;
  const Opens& opens;
  std::string prefix;
  int count;
  int first = 1;

  engine::Clip piece(int number) const { return spot.clip[numbered(prefix, number)]; }
  // Pieces that the drawing lacks are passed over: a room's copy of a lock has none. A tap that `takes` refuses does
  // nothing, not even the cue.
  void armPieces(const std::function<void(int number)>& onTap, const std::function<bool(int number)>& takes = {}) const;
  // True if the pieces stand on these frames, the first piece first.
  bool shows(const std::vector<int>& faces) const;
  bool cluesSeen() const;
  // Solves it if its clues have been seen.
  void open() const;
};

// The mark of a pressed button or a chosen tile.
inline constexpr engine::Glow pieceGlow{.color = 0xffffff, .blur = 5, .strength = 5};

}  // namespace runtime
