#include <gtest/gtest.h>

#include "drive/routes.h"

namespace {

constexpr double minuteMs = 60000;
// The shell's advert timers may fall within a minute; nothing else should wake a still scene.
constexpr int timersInAMinute = 2;

// Lets a minute of virtual time pass as the window's loop would, and counts the wake-ups that drew nothing.
int idleWakesInAMinute(app::Game& game) {
  engine::Stage& stage = game.stage();
  stage.draw();
  int idleWakes = 0;
  for (double passed = 0; passed < minuteMs;) {
    const double ms = std::max(stage.msUntilWork(), 1.0);
    if (passed + ms >= minuteMs) break;
    game.advance(ms);
    passed += ms;
    if (stage.needsDrawing()) {
      stage.draw();
    } else {
      ++idleWakes;
    }
  }
  return idleWakes;
}

class StillScene : public testing::TestWithParam<int> {};

TEST_P(StillScene, EveryRestingSceneOfTheLevelSleepsUntilSomethingChanges) {
  drive::Driver driver({.remembersModules = false});
  drive::Solver solver(driver);
  drive::restartWithCoins(driver, 1000);
  drive::reachLevelSelect(driver);
  drive::tapLevelCard(driver, GetParam());
  EXPECT_LE(idleWakesInAMinute(driver.game()), timersInAMinute) << "on the title";
  drive::finishLevel(solver, [&] {
    const std::string scene = driver.visit()->gameMc.label();
    EXPECT_LE(idleWakesInAMinute(driver.game()), timersInAMinute) << "in " << scene;
  });
}

INSTANTIATE_TEST_SUITE_P(, StillScene, testing::ValuesIn(drive::levelNumbers()),
                         [](const auto& info) { return "level" + std::to_string(info.param); });

}  // namespace
