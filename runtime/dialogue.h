#pragma once

#include "runtime/behaviour.h"

namespace runtime {

// Somebody who talks in pictures: each tap on one of the zones shows the clip's next frame, and after the last the
// first. What is said is drawn, and nothing of it is stored. Once the flag holds, they have gone by the next showing.
// A speaker whose body is another clip of the scene, such as the use target that takes what they asked for, names it
// among `speakers`: a tap on it turns the page too, beside whatever else it does.
struct Dialogue {
  std::string until;
  Names zones{"aa"};
  Names speakers{};

  void run(const Spot& spot) const;
  void list(const Level& level, Needs& needs) const;
};

// Hides a child, at the showing after its flag came to hold: who has been helped goes home, but not before our eyes.
struct Hides {
  std::string child;
  std::string flag;

  void run(const Spot& spot) const;
  void list(const Level& level, Needs& needs) const;
};

}  // namespace runtime
