#pragma once

#include "runtime/behaviour.h"

namespace runtime {

// What happens when a use target of a scene is pressed with an item selected.
struct UseRule {
  std::string scene;
  std::string target;      // The clip that must be on `frame`, and that reacts.
  std::vector<int> items;  // Any one of these.
  std::string flag;        // Must not hold yet, and is set. A '#' stands for the item's id.
  int frame = 1;
  std::string zone;  // If given, the name of what must have been pressed; otherwise any use target of the scene.
  int count = 0;     // If given, the stack must be exactly this high, and goes whole.
  Names needs;
  bool keepsItem = false;
  bool repeats = false;  // The flag is set but not tested: the rule fires whenever the target is back on its frame.
  bool locksInput = false;
  Behaviours then;  // If none, the target plays on.

  std::string flagFor(int item) const;
};

// The press listener of every use target: fires the first rule of the level that holds.
void upfun(Visit& visit, const std::string& pressed);

}  // namespace runtime
