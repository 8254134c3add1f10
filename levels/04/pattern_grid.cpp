/*
 * Lights each tapped cell until the grid equals the current pattern; a match lights a lamp, then
 * wipes the grid for the next pattern or, after the last, opens the puzzle.
 */
#include "levels/04/pattern_grid.h"

#include "runtime/visit.h"

namespace levels {

using namespace runtime;

namespace {

constexpr int cellCount = 20;
constexpr int dark = 1;
constexpr int lit = 2;
constexpr int matchShownMs = 300;

std::vector<int> facesOf(const std::vector<int>& pattern) {
  std::vector<int> faces(cellCount, dark);
  // Patterns count cells from 1, the vector from 0: cell 20 is index 19.
  for (int cell : pattern) faces[cell - 1] = lit;
  return faces;
}

void clearShortly(const Puzzle& cells) {
  // Input is off while the match shows, so no tap lights a cell that the wipe then darkens.
  cells.spot.visit.input.enablefalse();
  cells.spot.clip.after(matchShownMs, [cells] {
    for (int cell = 1; cell <= cellCount; ++cell) cells.piece(cell).gotoAndStop(dark);
    cells.spot.visit.input.enabletrue();
  });
}

}  // namespace

void PatternGrid::run(const Spot& spot) const {
  if (spot.restoredBy(opens.flag)) return;
  const Puzzle cells{spot, opens, "N", cellCount};
  // The count sits behind a pointer because the lambda is const and its copies must share one
  // count.
  cells.armPieces([this, cells, matched = std::make_shared<int>(0)](int cell) {
    cells.piece(cell).gotoAndStop(lit);
    if (!cells.cluesSeen() || !cells.shows(facesOf(patterns[*matched]))) return;
    cells.spot.clip[numbered("l", ++*matched)].gotoAndStop(lit);
    *matched < std::ssize(patterns) ? clearShortly(cells) : cells.open();
  });
}

void PatternGrid::list(const Level& level, Needs& needs) const {
  opens.list(level, needs);
  listPieces("N", std::vector(cellCount, lit), needs);
  listPieces("l", std::vector(patterns.size(), lit), needs);
}

}  // namespace levels
