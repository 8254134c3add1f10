#include "runtime/dialogue.h"

#include "engine/buttons.h"
#include "runtime/visit.h"

namespace runtime {
void Dialogue::run(const Spot& spot) const {
  const engine::Clip& talker = spot.clip;
  if (spot.visit.flags.holds(until)) return talker.setVisible(false);
  talker.stop();
  const auto turnsPage = [talker] { talker.gotoAndStop(talker.frame() % talker.frameCount() + 1); };
  for (const std::string& zone : zones) {
    const engine::Clip listener = talker[zone];
    listener.setHandCursor(true);
    // Coming back to the first frame runs this again, and the listener replaces itself.
    listener.on(engine::Pointer::Click, turnsPage);
  }
  // Under a key of its own, so that the speaker's own listeners stay.
  for (const std::string& speaker : speakers) spot.visit.gameMc[speaker].on(engine::Pointer::Click, turnsPage, "page");
}

void Dialogue::list(const Level&, Needs& needs) const {
  needs.reads({until});
  for (const std::string& zone : zones) needs.children.push_back({zone});
  needs.siblings.insert(speakers.begin(), speakers.end());
}

void Hides::run(const Spot& spot) const {
  if (spot.visit.flags.holds(flag)) spot.clip[child].setVisible(false);
}

void Hides::list(const Level&, Needs& needs) const {
  needs.reads({flag});
  needs.children.push_back({child});
}

}  // namespace runtime
