/*
 * Runs the EveryLevel tests once per level number and audits whether the current scene's tap
 * targets are big and uncovered enough.
 */
#include "playing.h"

namespace {

// Turned and scaled drawings come to a hair under their nominal size.
constexpr double leastSide = engine::smallestTapArea - 0.01;
// Half the area of the smallest allowed square target.
constexpr double leastUncovered = engine::smallestTapArea * engine::smallestTapArea / 2;

}  // namespace

INSTANTIATE_TEST_SUITE_P(, EveryLevel, testing::ValuesIn(drive::levelNumbers()),
                         [](const auto& info) { return engine::levelModuleName(info.param); });

void auditTapAreas(drive::Driver& driver, std::set<std::string>& faults) {
  const runtime::Visit* visit = driver.visit();
  // Nothing is judged without a visit, under a visible pauseBg or before the stage settles.
  if (!visit || visit->gameMc["pauseBg"].visible() || !driver.game().stage().settled()) return;
  for (const engine::Target& target : engine::listTargets(visit->gameMc)) {
    // Scene and path form the text, so the set keeps a fault met repeatedly once.
    const std::string name = visit->gameMc.label() + ": " + target.clip.path();
    if (std::min(target.box.w, target.box.h) < leastSide) faults.insert(name + " is too small");
    if (target.uncovered < leastUncovered) faults.insert(name + " is covered");
  }
}
