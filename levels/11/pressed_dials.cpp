/*
 * Each press turns one dial and then tests the whole row, while the listing names the flags and
 * pieces involved.
 */
#include "levels/11/pressed_dials.h"

#include "runtime/visit.h"

namespace levels {

using namespace runtime;

void PressedDials::run(const Spot& spot) const {
  if (spot.restoredBy(opens.flag)) return;
  const Puzzle dials{spot, opens, prefix, static_cast<int>(answer.size())};
  for (int number = 1; number <= dials.count; ++number) {
    const engine::Clip dial = dials.piece(number);
    if (!dial) continue;
    dial.stop();
    engine::onPress(dial, [this, dials, dial] {
      // Frames count from 1, so the remainder comes before the add: of four faces, 3 gives 4 and 4
      // gives 1.
      dial.gotoAndStop(dial.frame() % dial.frameCount() + 1);
      if (!dials.shows(answer) || !dials.cluesSeen()) return;
      // The whole row is disarmed, not just the pressed dial, so no later press disturbs the
      // answer.
      for (int each = 1; each <= dials.count; ++each) engine::disarm(dials.piece(each));
      dials.spot.visit.flags.set(opens.flag);
      dials.spot.playOn();
    });
  }
}

void PressedDials::list(const Level&, Needs& needs) const {
  needs.flagsSet.insert(opens.flag);
  needs.reads(opens.clues);
  listPieces(prefix, answer, needs);
}

}  // namespace levels
