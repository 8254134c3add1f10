#include <gtest/gtest.h>
#include <sys/wait.h>

#include <chrono>
#include <random>
#include <thread>

#include "drive/routes.h"
#include "support/environment.h"
#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int fortune = 6000;
// What puzzles and the reel at start-up can add: less than any level costs, so a lost purchase shows.
constexpr int mostSmallChange = 119;

// Buys and plays every level that there is, and buys some of the others in between.
void playEverything(const fs::path& saves) {
  drive::Driver driver({.saves = saves});
  drive::Solver solver(driver);
  reachLevelSelect(driver);
  for (int level : drive::levelNumbers()) {
    tapLevelCard(driver, level);
    finishLevel(solver);
    tapLevelCard(driver, std::min(level + 6, settings::levelCount - 1));
    leaveLevel(driver);
  }
}

void giveFortune(const fs::path& saves) {
  drive::Driver driver({.saves = saves});
  restartWithCoins(driver, fortune);
}

void killAfter(Clock::duration time, const fs::path& saves) {
  const pid_t player = fork();
  if (player == 0) {
    playEverything(saves);
    pause();
  }
  std::this_thread::sleep_for(time);
  kill(player, SIGKILL);
  int status = 0;
  waitpid(player, &status, 0);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "it died of something else";
}

void expectCoinsToAgree(const fs::path& saves) {
  std::ostringstream console;
  drive::Driver driver({.saves = saves, .console = &console});
  EXPECT_EQ(console.str(), "");
  shell::Progress progress(driver.stores());
  int accountedFor = fortune;
  for (int level = 1; level <= settings::levelCount; ++level) {
    accountedFor +=
        progress.level(level).awarded * 50 - progress.level(level).open * shell::Progress::checkCoinsOpen(level);
  }
  EXPECT_GE(progress.coinPoint, accountedFor);
  EXPECT_LE(progress.coinPoint, accountedFor + mostSmallChange);
}

// A solution uses every item, so it also fails if one that was taken is missing.
void finishSavedGames(const fs::path& saves) {
  for (int level : drive::levelNumbers()) {
    drive::Driver driver({.saves = saves, .level = level});
    drive::Solver solver(driver);
    if (driver.visit()->flags.saved()) finishLevel(solver);
  }
}

// KILLS=200 runs more than the usual few.
TEST(Kills, AtAnyMomentLeaveSavesThatAgreeAndCanBeFinished) {
  const support::ScratchFolder rehearsal;
  giveFortune(rehearsal.path());
  const auto start = Clock::now();
  playEverything(rehearsal.path());
  const Clock::duration wholePlay = Clock::now() - start;

  std::mt19937 random(1);
  for (int kills = support::countFromEnvironment("KILLS", 5); kills > 0 && !HasFailure(); --kills) {
    const support::ScratchFolder saves;
    giveFortune(saves.path());
    killAfter(wholePlay / 1000 * (random() % 1000), saves.path());
    expectCoinsToAgree(saves.path());
    finishSavedGames(saves.path());
  }
}

}  // namespace
