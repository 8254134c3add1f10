#pragma once

#include "runtime/puzzle.h"

namespace levels {

// Dials that turn one face on at a press, from the last face back to the first, without a sound. The clip plays on at
// once, with input free, when they stand on the answer and the clues have been seen.
struct PressedDials {
  std::vector<int> answer;
  runtime::Opens opens;
  std::string prefix = "q";

  void run(const runtime::Spot& spot) const;
  void list(const runtime::Level& level, runtime::Needs& needs) const;
};

}  // namespace levels
