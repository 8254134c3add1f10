/*
 * Checks what survives when the saves folder is deleted in play, when the save file is overwritten
 * with nonsense, and when the folder cannot be made at all. The first two tests play in an inner
 * block, so that their driver is gone before a second one opens the same path. The console stream
 * shows whether the game reported trouble.
 */
#include <gtest/gtest.h>

#include "drive/routes.h"
#include "shell/progress.h"
#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

TEST(Saves, AFolderDeletedInPlayLosesNothingThatCameAfter) {
  const support::ScratchFolder folder;
  // A folder inside the scratch folder, so that it can be removed while its parent stays.
  const fs::path saves = folder.path() / "saves";
  std::set<std::string> flags;
  int coins = 0;
  {
    drive::Driver driver({.saves = saves});
    drive::Solver solver(driver);
    reachLevelSelect(driver);
    tapLevelCard(driver, 1);
    for (int steps = 0; steps < 3; ++steps) solver.step();
    fs::remove_all(saves);
    for (int steps = 0; steps < 3; ++steps) solver.step();
    // Taken after all six steps, so the second driver must also know what was raised before the
    // folder went.
    flags = driver.visit()->flags.raised();
    coins = driver.game().coins();
  }
  std::ostringstream console;
  drive::Driver driver({.saves = saves, .level = 1, .console = &console});
  EXPECT_EQ(driver.visit()->flags.raised(), flags);
  EXPECT_EQ(shell::Progress(driver.stores()).coinPoint, coins);
  // The second start must find nothing to complain about.
  EXPECT_EQ(console.str(), "");
}

// The copy taken at the start holds none of this run; the one taken at the level's first completion does.
TEST(Saves, DamagedSavesFallBackOnTheCopyTakenAtALevelsFirstCompletion) {
  const support::ScratchFolder saves;
  {
    drive::Driver driver({.saves = saves.path()});
    drive::Solver solver(driver);
    reachLevelSelect(driver);
    tapLevelCard(driver, 1);
    finishLevel(solver);
  }
  // The first driver has ended by now, so it cannot write over this text when it closes.
  saves.write("saves.sqlite", "These are not the saves of any game.");
  std::ostringstream console;
  drive::Driver driver({.saves = saves.path(), .level = 1, .console = &console});
  EXPECT_TRUE(shell::Progress(driver.stores()).level(1).awarded);
  EXPECT_NE(console.str().find("last good copy"), std::string::npos) << console.str();
}

TEST(Saves, WhereProgressCannotBeKeptTheGameSaysWhereOnce) {
  const support::ScratchFolder folder;
  // A plain file stands where the parent folder should be, so no folder can be created under it.
  const fs::path saves = folder.write("a-file", "") / "quenmire";
  std::ostringstream console;
  drive::Driver driver({.saves = saves, .console = &console});
  const engine::Clip notice = driver.game().stage().root().find("savesNotice");
  // The loading bar lies under the start-up reel, so the title is where the notice shows.
  driver.wait(1000);
  // One second in, the notice has not yet reached its resting place at y 436, which is checked
  // further down.
  EXPECT_GT(notice.position().y, 480);
  driver.wait(6000);
  EXPECT_EQ(driver.game().screen(), "mainpage");
  EXPECT_EQ(notice["folder"].text(), saves.string());
  EXPECT_EQ(notice.position(), (engine::Point{400, 436}));
  driver.tap("play_btnm");
  tapLevelCard(driver, 1);
  drive::Solver(driver).step();
  const std::string said = console.str();
  // Play has gone on into a level by now, so a message for each failed save would show up as
  // further lines.
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  EXPECT_NE(said.find(saves.string()), std::string::npos) << said;
}

}  // namespace
