/*
 * Plays the four tile puzzles on top of Puzzle. Each run returns at once if the puzzle is restored
 * by its flag; otherwise it arms the pieces, and taps move tiles or change their frames until the
 * answer is met and open() is called. armPairs turns single taps into pairs for all but the
 * sliding puzzle, and slidePast animates an exchange. Pieces and places count from 1, so vector
 * lookups subtract 1.
 */
#include "runtime/tile_games.h"

#include <numeric>

#include "runtime/visit.h"

namespace runtime {
namespace {

constexpr int wrongPairShownMs = 500;

// Either order counts, so a table need list each pair only once: (1, 2) also allows 2 then 1.
bool areNeighbours(const Neighbours& neighbours, int one, int other) {
  return std::ranges::count(neighbours, std::pair(one, other)) + std::ranges::count(neighbours, std::pair(other, one)) >
         0;
}

// The first tile of a pair glows until a different one completes the pair; given `onLetGo`, a second tap on it lets
// it go. The choice belongs to this showing: tiles shown afresh start with none. `afterTap` follows every tap.
void armPairs(
    const Puzzle& tiles, const std::function<void(int first, int second)>& onPair,
    const std::function<void(int number)>& afterTap = [](int) {}, const engine::Glow& glow = pieceGlow,
    const std::function<void()>& onLetGo = {}) {
  // 0 means no choice, which is why pieces must count from 1. The number is shared so that copies
  // of the handler see one choice.
  tiles.armPieces([=, chosen = std::make_shared<int>(0)](int number) {
    if (*chosen == number && onLetGo) {
      tiles.piece(std::exchange(*chosen, 0)).setGlow({});
      onLetGo();
    } else if (*chosen == 0 || *chosen == number) {
      *chosen = number;
      tiles.piece(number).setGlow(glow);
    } else {
      tiles.piece(*chosen).setGlow({});
      // The choice is cleared before onPair runs. Tapping 3 and then 5 stops the glow of 3, calls
      // onPair(3, 5) and leaves 0.
      onPair(std::exchange(*chosen, 0), number);
    }
    afterTap(number);
  });
}

// Both tiles glide to each other's place; once both are there they go home, trade faces and stop glowing.
void slidePast(const Puzzle& tiles, int one, int other, const Slide& slide, const std::function<void()>& done) {
  Visit& visit = tiles.spot.visit;
  const engine::Clip first = tiles.piece(one);
  const engine::Clip second = tiles.piece(other);
  const engine::Point firstHome = first.position();
  const engine::Point secondHome = second.position();
  visit.input.enablefalse();
  for (const engine::Clip& tile : {first, second}) tile.setGlow(slide.glow);
  // Both tweens get a copy of this but share the counter: the first arrival makes it 1 and
  // returns, the second does the exchange. Trading frames after going home keeps piece k on cell
  // k, so the neighbour pairs stay valid while the picture looks moved.
  const auto arrive = [&visit, first, second, firstHome, secondHome, done, arrived = std::make_shared<int>(0)] {
    if (++*arrived < 2) return;
    first.setPosition(firstHome);
    second.setPosition(secondHome);
    const int firstFace = first.frame();
    first.gotoAndStop(second.frame());
    second.gotoAndStop(firstFace);
    for (const engine::Clip& tile : {first, second}) tile.setGlow({});
    // Unlocked before done(), so that a lock set by what the puzzle opens is kept.
    visit.input.enabletrue();
    done();
  };
  first.tweenTo(secondHome, slide.seconds, arrive);
  second.tweenTo(firstHome, slide.seconds, arrive);
}

void write(const Puzzle& tiles, const std::string& line) {
  if (!line.empty()) tiles.spot.visit.machine.system.log(line);
}

void write(const Puzzle& tiles, const std::string& label, int face) {
  if (!label.empty()) write(tiles, label + std::to_string(face));
}

// Tests the faces, and solves the puzzle if they are right.
void test(const Puzzle& tiles, const std::vector<int>& answer, const PuzzleLog& log) {
  write(tiles, log.tested);
  if (!tiles.shows(answer)) return;
  tiles.open();
  if (tiles.spot.visit.flags.holds(tiles.opens.flag)) write(tiles, log.solved);
}

void showFaces(const Puzzle& cells, const std::vector<int>& faces) {
  for (int number = 1; number <= cells.count; ++number)
    cells.piece(number).gotoAndStop(faces.empty() ? number : faces[number - 1]);
}

}  // namespace

// For 4 places: (1, 2), (2, 3), (3, 4). One place or none gives an empty list.
Neighbours chainOf(int places) {
  Neighbours neighbours;
  for (int place = 1; place < places; ++place) neighbours.emplace_back(place, place + 1);
  return neighbours;
}

Neighbours allPairsOf(int places) {
  Neighbours neighbours;
  for (int place = 1; place < places; ++place) {
    for (int other = place + 1; other <= places; ++other) neighbours.emplace_back(place, other);
  }
  return neighbours;
}

Neighbours ringOf(int places) {
  Neighbours neighbours = chainOf(places);
  neighbours.emplace_back(places, 1);
  return neighbours;
}

void TileSwap::run(const Spot& spot) const {
  if (spot.restoredBy(opens.flag)) return;
  const Puzzle tiles{spot, opens, prefix, static_cast<int>(answer.size())};
  const auto places = std::make_shared<std::vector<int>>(answer.size());
  std::iota(places->begin(), places->end(), 1);
  armPairs(tiles, [this, tiles, places](int first, int second) {
    // Neighbours are judged by where the tiles lie now, not by their numbers: once tiles 1 and 2
    // have changed places, tile 1 lies on place 2 and, in a chain, can be exchanged with tile 3.
    if (!areNeighbours(neighbours, (*places)[first - 1], (*places)[second - 1])) return;
    std::swap((*places)[first - 1], (*places)[second - 1]);
    const engine::Point firstPosition = tiles.piece(first).position();
    tiles.piece(first).setPosition(tiles.piece(second).position());
    tiles.piece(second).setPosition(firstPosition);
    // With answer {2, 1, 0}, exchanging tiles 1 and 2 turns the places 1, 2, 3 into 2, 1, 3 and
    // opens; tile 3 may lie anywhere.
    if (std::ranges::equal(answer, *places, [](int wanted, int place) { return wanted == 0 || wanted == place; }))
      tiles.open();
  });
}

void TileSwap::list(const Level& level, Needs& needs) const {
  opens.list(level, needs);
  listPieces(prefix, std::vector(answer.size(), 1), needs);
}

void FaceSwap::run(const Spot& spot) const {
  if (spot.restoredBy(opens.flag)) return;
  const Puzzle cells{spot, opens, prefix, static_cast<int>(answer.size())};
  showFaces(cells, start);
  // A slide changes the faces only on arrival, so the test waits for slidePast rather than
  // following each tap.
  if (slides) {
    const auto exchange = [this, cells](int first, int second) {
      if (areNeighbours(neighbours, first, second))
        slidePast(cells, first, second, *slides, [this, cells] { test(cells, answer, log); });
    };
    return armPairs(
        cells, exchange, [](int) {}, slides->glow, [this, cells] { write(cells, log.letGo); });
  }
  const auto exchange = [this, cells](int first, int second) {
    if (!areNeighbours(neighbours, first, second)) return;
    const int firstFace = cells.piece(first).frame();
    cells.piece(first).gotoAndStop(cells.piece(second).frame());
    cells.piece(second).gotoAndStop(firstFace);
  };
  // The test runs after the exchange, so it sees the new faces; it also follows the first tap of a
  // pair.
  armPairs(cells, exchange, [this, cells](int) { test(cells, answer, log); });
}

void FaceSwap::list(const Level& level, Needs& needs) const {
  opens.list(level, needs);
  listPieces(prefix, std::vector(answer.size(), static_cast<int>(answer.size())), needs);
}

void SlidingPuzzle::run(const Spot& spot) const {
  if (spot.restoredBy(opens.flag)) return;
  const Puzzle cells{spot, opens, prefix, static_cast<int>(answer.size())};
  showFaces(cells, start);
  write(cells, log.armed);
  cells.armPieces([this, cells](int number) {
    write(cells, log.tapped);
    if (cells.piece(number).frame() == gap) return;
    for (int other = 1; other <= cells.count; ++other) {
      // With gap 9, tapping cell 5 on face 3 beside cell 6 on face 9 leaves 5 on 9 and 6 on 3. If
      // no neighbour shows the gap, the tap moves nothing.
      if (areNeighbours(neighbours, number, other) && cells.piece(other).frame() == gap) {
        write(cells, log.moving, cells.piece(number).frame());
        write(cells, log.intoGap, gap);
        return slidePast(cells, number, other, slide, [this, cells] { test(cells, answer, log); });
      }
    }
  });
}

void SlidingPuzzle::list(const Level& level, Needs& needs) const {
  opens.list(level, needs);
  listPieces(prefix, std::vector(answer.size(), static_cast<int>(answer.size())), needs);
}

void MemoryGame::run(const Spot& spot) const {
  if (spot.restoredBy(opens.flag)) return;
  const Puzzle tiles{spot, opens, "N", static_cast<int>(faces.size())};
  const auto turnBackIfWrong = [this, tiles](int first, int second) {
    // Compared by table, as the second tile is turned up only after this, by the handler that
    // follows each tap. A wrong pair then stays visible for 500 ms with input locked.
    if (faces[first - 1] == faces[second - 1]) return;
    tiles.spot.visit.input.enablefalse();
    tiles.spot.clip.after(wrongPairShownMs, [tiles, first, second] {
      for (int number : {first, second}) tiles.piece(number).gotoAndStop(1);
      tiles.spot.visit.input.enabletrue();
    });
  };
  armPairs(tiles, turnBackIfWrong, [this, tiles](int number) {
    tiles.piece(number).gotoAndStop(faces[number - 1]);
    // All faces can be up while a wrong pair waits to turn back. With faces {2, 2, 3, 3} and only
    // tile 1 down, tapping 3 and then 1 shows all four; the lock keeps the puzzle shut.
    if (tiles.shows(faces) && !tiles.spot.visit.gameMc.locked()) tiles.open();
  });
}

void MemoryGame::list(const Level& level, Needs& needs) const {
  opens.list(level, needs);
  listPieces("N", faces, needs);
}

}  // namespace runtime
