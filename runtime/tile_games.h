#pragma once

#include "runtime/puzzle.h"

// Puzzles in which tiles are tapped in pairs.
namespace runtime {

// The pairs of places, counted from 1, whose tiles can be exchanged.
using Neighbours = std::vector<std::pair<int, int>>;

// 1 beside 2, 2 beside 3, and so on; in a ring, the last beside the first too.
Neighbours chainOf(int places);
Neighbours ringOf(int places);
// Every place beside every other.
Neighbours allPairsOf(int places);

// Tile k starts on place k. Two neighbours change places.
struct TileSwap {
  std::vector<int> answer;  // The place of each tile; 0 for any.
  Neighbours neighbours;
  Opens opens;
  std::string prefix = "N";

  void run(const Spot& spot) const;
  void list(const Level& level, Needs& needs) const;
};

// What a tile puzzle writes to the debug console as it is played, for whoever follows a game in the log; an empty line
// is not written. It changes nothing in play.
struct PuzzleLog {
  std::string armed, tapped, letGo, tested, solved;
  std::string moving, intoGap;  // Each followed by the face of that tile, when a slide starts.
};

// Two tiles that trade faces by sliding past each other, with input locked, and are back on their own places, faces
// exchanged, once both have arrived.
struct Slide {
  engine::Glow glow;  // On the tiles that take part.
  double seconds = 0.5;
};

// Cell k starts on face k, or on the face given. Two neighbours change faces.
struct FaceSwap {
  std::vector<int> answer;
  Neighbours neighbours;
  Opens opens;
  std::vector<int> start;  // The faces at each showing; none for 1, 2, 3...
  std::string prefix = "N";
  std::optional<Slide> slides;  // If not, they change at once.
  PuzzleLog log;

  void run(const Spot& spot) const;
  void list(const Level& level, Needs& needs) const;
};

// Cells show faces, one of which is the gap. A tap on a tile beside the gap slides it in, and the gap takes its place.
struct SlidingPuzzle {
  std::vector<int> answer;  // The face of each cell.
  Neighbours neighbours;
  Opens opens;
  std::vector<int> start;
  int gap;  // The face that is the empty cell.
  Slide slide;
  std::string prefix = "N";
  PuzzleLog log;

  void run(const Spot& spot) const;
  void list(const Level& level, Needs& needs) const;
};

// Tiles lie face down on frame 1. A pair of equal faces stays up; any other turns back.
struct MemoryGame {
  std::vector<int> faces;
  Opens opens;

  void run(const Spot& spot) const;
  void list(const Level& level, Needs& needs) const;
};

}  // namespace runtime
