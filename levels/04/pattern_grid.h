#pragma once

#include "runtime/puzzle.h"

namespace levels {

// Twenty cells `N<i>` that a tap lights, on which the patterns must be shown in turn. Each lights its lamp `l<i>`.
struct PatternGrid {
  std::vector<std::vector<int>> patterns;  // The lit cells of each.
  runtime::Opens opens;

  void run(const runtime::Spot& spot) const;
  void list(const runtime::Level& level, runtime::Needs& needs) const;
};

}  // namespace levels
