/*
 * Plays each level in real form and holds its parts against one another: the table against the
 * module, the item pictures against the items, and the written solution against both the game and
 * its saved state. Each test starts its own driver, so nothing carries over from one to the next.
 */
#include "item_pictures.h"
#include "level_source.h"
#include "playing.h"

namespace {

// Needs a running visit, as the level and the module are both reached through it.
TableCheck checkTable(drive::Driver& driver) {
  return TableCheck(driver.visit()->level, *driver.visit()->gameMc.module());
}

}  // namespace

TEST_P(EveryLevel, TableAndModuleAgree) {
  drive::Driver driver({.level = GetParam()});
  const TableCheck check = checkTable(driver);
  for (const TableFault& fault : check.faults()) ADD_FAILURE() << describe(fault, GetParam());
}

TEST_P(EveryLevel, ItemsAndTheirPicturesAgree) {
  const std::string items = "assets/levels/" + levelFolder(GetParam()) + "/items.svg";
  for (const TableFault& fault : itemPictureFaults(levels::tables().at(GetParam())(), SOURCE_FOLDER "/" + items, items))
    ADD_FAILURE() << describe(fault, GetParam());
}

TEST_P(EveryLevel, TheSolutionDoesEverythingInsideTheShell) {
  drive::Driver driver({});
  restartWithCoins(driver, 1000);
  reachLevelSelect(driver);
  tapLevelCard(driver, GetParam());
  ASSERT_TRUE(driver.visit());
  // Copied out before play, so the comparison at the end needs neither the check nor the visit it
  // was made from.
  const std::set<std::string> flags = checkTable(driver).flags();

  // A set, since the same fault may turn up after many taps.
  std::set<std::string> faults;
  drive::Solver solver(driver);
  solver.afterTap = [&] { auditTapAreas(driver, faults); };
  finishLevel(solver);

  for (const std::string& fault : faults) ADD_FAILURE() << fault;
  for (const std::string& flag : flags) EXPECT_TRUE(driver.ever().contains(flag)) << "the solution never sets " << flag;
  EXPECT_EQ(solver.retries(), 0);
  EXPECT_EQ(driver.game().screen(), "level");
}

TEST_P(EveryLevel, TheSolutionSurvivesARestartAfterEveryStep) {
  drive::Driver driver({.level = GetParam()});
  drive::Solver solver(driver);
  finishLevel(solver, [&] {
    const std::set<std::string> flags = driver.visit()->flags.raised();
    driver.restart();
    driver.settle();
    EXPECT_EQ(driver.visit()->flags.raised(), flags);
  });

  driver.restart();
  driver.settle();
  EXPECT_FALSE(driver.visit()->flags.saved()) << "a finished level offers no Continue";
}
