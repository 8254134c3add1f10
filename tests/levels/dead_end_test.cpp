#include <fstream>
#include <random>

#include "playing.h"
#include "runtime/screens.h"
#include "support/environment.h"

namespace {

constexpr int movesPerSeed = 400;

// Taps at random, mostly on what reacts, and seldom waits for anything to finish. Now and then it plays a step of the
// solution, or it would never see what lies behind a lock.
class Monkey {
 public:
  Monkey(drive::Driver& driver, unsigned seed) : driver_(driver), random_(seed), stepsInHundred_(2 + below(12)) {}

  void move() {
    const int roll = below(100);
    if (roll < stepsInHundred_) {
      playStep();
    } else if (roll < stepsInHundred_ + 2) {
      driver_.restart();
    } else if (roll < stepsInHundred_ + 8) {
      driver_.click({1.0 * below(800), 1.0 * below(480)});
    } else {
      tapTarget(below(4) == 0);
    }
    pause();
  }

  std::set<std::string> faults;

 private:
  int below(int limit) { return static_cast<int>(random_() % limit); }

  void playStep() {
    drive::Solver(driver_).step(below(2) == 0 ? drive::Solver::Pace::Hasty : drive::Solver::Pace::Calm);
  }

  // The bar has more targets than most scenes, so it gets a share of its own. Play would throw the game away.
  void tapTarget(bool inBar) {
    const bool saved = driver_.visit()->flags.saved();
    const std::string play = runtime::titleButtons(driver_.visit()->level).first;
    std::vector<engine::Target> targets = driver_.targets();
    std::erase_if(targets, [&](const engine::Target& each) {
      return (each.at->x >= barLeft) != inBar || (saved && each.clip.name() == play && below(10) > 0);
    });
    if (!targets.empty()) driver_.click(*targets[below(static_cast<int>(targets.size()))].at);
  }

  void pause() {
    if (below(12) > 0) return driver_.wait(below(3) == 0 ? below(600) : below(70));
    driver_.settle();
    if (driver_.visit()->gameMc.locked())
      throw std::runtime_error("input stays locked in " + driver_.visit()->gameMc.label());
    auditTapAreas(driver_, faults);
  }

  static constexpr double barLeft = 728;

  drive::Driver& driver_;
  std::mt19937 random_;
  int stepsInHundred_;
};

}  // namespace

// DEAD_END_SEEDS=200 runs more than the usual few.
TEST_P(EveryLevel, RandomPlayNeverLeadsToADeadEnd) {
  for (int seed = 1; seed <= support::countFromEnvironment("DEAD_END_SEEDS", 4) && !HasFailure(); ++seed) {
    std::ostringstream recording;
    try {
      drive::Driver driver({.level = GetParam(), .recording = &recording});
      drive::Solver solver(driver);
      Monkey monkey(driver, seed);
      for (int moves = 0; moves < movesPerSeed && !solver.ended(); ++moves) monkey.move();
      finishLevel(solver);
      for (const std::string& fault : monkey.faults) ADD_FAILURE() << fault;
    } catch (const std::runtime_error& error) {
      ADD_FAILURE() << error.what();
    }
    if (!HasFailure()) continue;
    const std::string file =
        BUILD_FOLDER "/dead-end-" + engine::levelModuleName(GetParam()) + runtime::numbered("-", seed) + ".txt";
    std::ofstream(file) << recording.str();
    ADD_FAILURE() << "seed " << seed << "; replay it with: drive --level " << GetParam() << " < " << file;
  }
}
