/*
 * Breaks a level's module or the save file at random and checks that the game still starts and
 * level 1 can be played or is refused with a notice. Each round takes the sound bytes, writes a
 * damaged copy into a scratch folder and starts a new driver on it. The round number picks the
 * kind of damage, and the fixture's generator picks the places.
 */
#include <gtest/gtest.h>

#include <random>

#include "bake/files.h"
#include "drive/routes.h"
#include "support/environment.h"
#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

// DAMAGES=300 runs more than the usual few.
struct Damage : testing::Test {
  // In turn: cut short, a few bytes flipped anywhere, and a few flipped near either end, where the tables are.
  std::string damaged(std::string bytes, int round) {
    // Keeps between 0 and size - 1 bytes, so at least the last is lost. The bytes must not be
    // empty, or this would divide by zero.
    if (round % 3 == 0) return bytes.substr(0, random() % bytes.size());
    for (unsigned flips = 1 + random() % 4; flips > 0; --flips) {
      // Lands in the last or first 8192 bytes by wrapping round the end: with 100000 bytes, a draw
      // of 0 gives 91808 and a draw of 10000 gives 1808.
      const std::size_t nearEnd = (bytes.size() - 8192 + random() % 16384) % bytes.size();
      // Toggles a single bit, so the length stays the same and the byte does change.
      bytes[round % 3 == 1 ? random() % bytes.size() : nearEnd] ^= static_cast<char>(1 << random() % 8);
    }
    return bytes;
  }

  const int rounds = support::countFromEnvironment("DAMAGES", 9);
  // The fixed seed makes a failing round come back on the next run with the same bytes.
  std::mt19937 random{1};
  support::ScratchFolder folder;
};

TEST_F(Damage, ToALevelsModuleGivesTheErrorNoticeOrNoHarm) {
  const fs::path build = BUILD_FOLDER;
  // Works on copies, so the build folder's own level1.zip stays whole.
  for (const char* part : {"modules", "solutions"}) fs::copy(build / part, folder.path() / part);
  const std::string sound = *bake::readFile(build / "modules/level1.zip");
  for (int round = 0; round < rounds; ++round) {
    folder.write("modules/level1.zip", damaged(sound, round));
    drive::Driver driver({.installation = {folder.path()}});
    drive::Solver solver(driver);
    reachLevelSelect(driver);
    tapLevelCard(driver, 1);
    if (driver.visit()) {
      finishLevel(solver);
    } else {
      EXPECT_EQ(driver.game().stage().root().find("load_error").text(), "This level could not be loaded.") << round;
      leaveLevel(driver);
    }
    EXPECT_EQ(driver.game().screen(), "level") << round;
  }
}

TEST_F(Damage, ToTheSavesNeverKeepsTheGameFromStartingAndBeingPlayed) {
  {
    // The block ends this driver before its save file is read as the sound original.
    drive::Driver driver({.saves = folder.path()});
    reachLevelSelect(driver);
    tapLevelCard(driver, 1);
    for (int steps = 0; steps < 8; ++steps) drive::Solver(driver).step();
  }
  const std::string sound = *bake::readFile(folder.path() / "saves.sqlite");
  for (int round = 0; round < rounds; ++round) {
    // A new folder for each round holds just the damaged file, so nothing left by an earlier round
    // can help.
    const support::ScratchFolder saves;
    saves.write("saves.sqlite", damaged(sound, round));
    drive::Driver driver({.saves = saves.path()});
    drive::Solver solver(driver);
    reachLevelSelect(driver);
    tapLevelCard(driver, 1);
    ASSERT_TRUE(driver.visit()) << round;
    // Whatever was loaded must bear being shown; a new game must then be whole.
    if (driver.reaches("load_btn")) driver.tap("load_btn");
    leaveLevel(driver);
    tapLevelCard(driver, 1);
    driver.tap("play_btnk");
    finishLevel(solver);
  }
}

}  // namespace
