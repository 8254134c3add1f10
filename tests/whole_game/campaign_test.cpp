/*
 * Plays the game through taps on a driver, paying for levels with coins earned in play, and checks
 * balances, what a restart keeps, and memory use. The fixture holds one driver and a solver bound
 * to it, and most helpers compare the coins before and after their taps. Both tests go to the
 * level select before they call a helper.
 */
#include <gtest/gtest.h>
#include <malloc.h>

#include "drive/routes.h"

namespace {

// Plays as someone who has only what the game itself gives.
struct Campaign : testing::Test {
  Campaign() {
    // A new player's gift counts as taken on the first of the month.
    driver.system().day = 5;
    // The restart comes after the day is set, so that the game starts up with the new date.
    driver.restart();
  }

  int coins() { return driver.game().coins(); }

  void tap(std::initializer_list<const char*> paths) {
    for (const char* path : paths) driver.tap(path);
  }

  void takeGiftAndShares() {
    const int before = coins();
    tap({"earn_bt", "purchasepanel.mc1", "mc3", "login_bt"});
    for (const char* share : {"mc3", "mc4", "mc10", "mc11"}) tap({share, "copy_bt"});
    tap({"purchasepanel.close_bt"});
    EXPECT_EQ(coins() - before, 200);
  }

  void watchVideo() {
    const int before = coins();
    tap({"vd2"});
    EXPECT_GT(coins(), before);
  }

  void buy(int level) {
    // Videos are watched until the price is covered. A video that pays nothing fails its own
    // check, and HasFailure then ends the loop, which would otherwise go on for ever.
    const int price = shell::Progress::checkCoinsOpen(level);
    while (coins() < price && !HasFailure()) watchVideo();
    // Read again after the videos, so that the difference is the price alone.
    const int before = coins();
    tapLevelCard(driver, level);
    EXPECT_EQ(before - coins(), price);
  }

  void buyWalkthrough(int level) {
    const int before = coins();
    tap({"walk_btn", "btnok"});
    EXPECT_EQ(before - coins(), 25);
    EXPECT_TRUE(std::filesystem::exists(driver.installation().folder / driver.system().lastLink));
    EXPECT_EQ(driver.system().lastLink, settings::walk_url(level));
  }

  void leaveAndContinue(int level) {
    for (int steps = 0; steps < 3; ++steps) solver.step();
    // Inventory and scene are copied before leaving, to be compared with the visit that load_btn
    // brings back.
    const auto carried = driver.visit()->inventory.stacks();
    const std::string scene = driver.visit()->gameMc.label();
    leaveLevel(driver);
    tapLevelCard(driver, level);
    tap({"load_btn"});
    EXPECT_EQ(driver.visit()->inventory.stacks(), carried);
    EXPECT_EQ(driver.visit()->gameMc.label(), scene);
  }

  // Must stay above the solver, which is built from it.
  drive::Driver driver{{.remembersModules = false}};
  drive::Solver solver{driver};
};

TEST_F(Campaign, EveryLevelInTurnFromAnEmptyStore) {
  reachLevelSelect(driver);
  takeGiftAndShares();
  watchVideo();
  for (int level : drive::levelNumbers()) {
    buy(level);
    ASSERT_TRUE(driver.visit()) << level;
    if (level == 1) buyWalkthrough(level);
    if (level == 2) leaveAndContinue(level);
    finishLevel(solver);
    EXPECT_EQ(driver.game().screen(), level < settings::levelCount ? "level" : "Finalend");
  }

  const int balance = coins();
  driver.restart();
  // A second Progress, read from the driver's stores, shows what was kept, apart from what the
  // running game reports.
  shell::Progress progress(driver.stores());
  EXPECT_EQ(coins(), balance);
  for (int level : drive::levelNumbers()) EXPECT_TRUE(progress.level(level).open && progress.level(level).awarded);
}

TEST_F(Campaign, EnteringAndLeavingALevelDoesNotGrowMemory) {
  const auto bytesInUseAfter = [&](int visits) {
    while (visits-- > 0) {
      tapLevelCard(driver, 1);
      tap({"play_btnk", "zoom1"});
      leaveLevel(driver);
    }
    // The first figure counts heap blocks in use, the second the large blocks that malloc maps
    // separately; either alone would miss growth in the other.
    return static_cast<long>(mallinfo2().uordblks + mallinfo2().hblkhd);
  };
  reachLevelSelect(driver);
  // Ten visits let one-time allocations happen first. The next 200 may then add less than 65536
  // bytes together, about 327 a visit.
  const long warm = bytesInUseAfter(10);
  const long growth = bytesInUseAfter(200) - warm;
  RecordProperty("growth", std::to_string(growth));
  EXPECT_LT(growth, 64 * 1024);
}

}  // namespace
