#pragma once

#include "runtime/puzzle.h"

namespace runtime {

// Each tap turns a dial one face on. Face k is frame k.
struct DialLock {
  std::vector<int> answer;
  Opens opens;
  bool distinct = false;  // A dial skips the faces that the others show.
  std::string prefix;
  // If given, the pieces are buttons, and button k turns the dial of this prefix and number k.
  std::string dials;

  void run(const Spot& spot) const;
  void list(const Level& level, Needs& needs) const;

 private:
  void runStepped(const Puzzle& buttons, const Puzzle& turned) const;
};

// Buttons to be pressed in order. A wrong press starts again, and is not itself a first press.
struct SequenceLock {
  int buttons;
  std::vector<int> answer;
  Opens opens;
  bool glows = false;    // The buttons pressed so far.
  bool tallies = false;  // Each button's frame k shows that it was pressed k - 1 times so far.
  std::string prefix;
  // If given, a child that shows frame k + 1 once button k is pressed, rightly or not.
  std::string indicator;
  // If given, a press counts only while this item is selected; any other does nothing, not even the cue.
  int tool = 0;
  // Each button plays its press once round, back to its first frame, and takes no press until it is back.
  bool springs = false;

  void run(const Spot& spot) const;
  void list(const Level& level, Needs& needs) const;
};

// Keys `N0` to `N9` and a display `txt`, which empties when one digit too many is typed.
struct Keypad {
  std::string code;
  Opens opens;
  bool hasEnter = false;  // With `E` to test and `C` to clear; otherwise it tests after every digit.
  std::string testCue;

  void run(const Spot& spot) const;
  void list(const Level& level, Needs& needs) const;
};

// A tap plays a dial on to its next stop: frame 5, 10, 15 or 20, and from there back to 1.
struct RotaryLock {
  std::vector<int> answer;
  Opens opens;

  void run(const Spot& spot) const;
  void list(const Level& level, Needs& needs) const;
};

}  // namespace runtime
