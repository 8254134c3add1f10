// The sugar meadow's own traps, each played as a player would meet it.

#include <gtest/gtest.h>

#include "drive/solver.h"

namespace {

constexpr int meadow = 8;

struct Meadow : testing::Test {
  // Plays the solution until the flag holds, and stays where its step left off.
  void playUntil(const std::string& flag) {
    while (!holds(flag)) solver.step();
  }
  runtime::Visit& visit() const { return *driver.visit(); }
  bool holds(const std::string& flag) const { return visit().flags.holds(flag); }
  std::string scene() const { return visit().gameMc.label(); }
  void use(int item, const std::string& target) {
    driver.tap("pos" + std::to_string(visit().inventory.slotFor(item)));
    driver.tap(target);
  }

  int jellies() const { return visit().inventory.inSlot(visit().inventory.slotFor(2)).count; }

  drive::Driver driver{{.level = meadow}};
  drive::Solver solver{driver};
};

// Four locks send the player back to their room and the room hides the way into their close-up, yet each keeps a
// jelly on its done face and the boy wants all thirty. The room shows that face itself, with its jelly, and before
// the solve its copy takes no taps of its own.
TEST_F(Meadow, EachLockThatSendsThePlayerBackLeavesItsJellyInTheRoom) {
  struct Case {
    std::string flag, room, closeUp, copy, jelly;
  };
  for (const Case& each : {Case{"puzzlesolved5", "main4", "zoom5", "cabinet", "object45"},
                           Case{"open6", "main4", "zoom6", "tileBoard", "object36"},
                           Case{"puzzlesolved6", "main5", "zoom8", "boat", "object39"},
                           Case{"puzzlesolved2", "main2", "zoom2", "hamper", "object27"}}) {
    SCOPED_TRACE(each.flag);
    playUntil(each.flag);
    driver.wait(400);
    ASSERT_EQ(scene(), each.room) << "the lock did not send the player back";
    EXPECT_FALSE(driver.reaches(each.closeUp));
    EXPECT_EQ(visit().gameMc[each.copy].frame(), 2);
    driver.tap(each.jelly);
    EXPECT_TRUE(holds("obj_taken" + each.jelly.substr(6)));
  }
}

TEST_F(Meadow, BeforeItsSolveARoomsCopyOfALockHasNothingToTurn) {
  playUntil("obj_taken31");
  ASSERT_EQ(scene(), "main4");
  for (const char* copy : {"cabinet", "tileBoard"}) {
    EXPECT_EQ(visit().gameMc[copy].frame(), 1);
    EXPECT_FALSE(driver.reaches(std::string(copy) + ".N1"));
  }
  EXPECT_TRUE(driver.reaches("zoom5") && driver.reaches("zoom6"));
}

// The boy takes the jellies only all together: with one still in the pot he does nothing, and the stack stays.
TEST_F(Meadow, TheBoyWaitsForAllThirtyJellies) {
  playUntil("obj_hit8");
  ASSERT_EQ(jellies(), 29);
  driver.tap("main1");
  driver.tap("main2");
  use(2, "boy.hit1");
  EXPECT_FALSE(holds("obj_hit2"));
  EXPECT_EQ(jellies(), 29);
  while (!solver.ended()) solver.step();
  EXPECT_FALSE(driver.visit() && scene() != "end");
}

// Quit while the boy is still eating: the feeding is stored, so Continue finds him fed and the meadow ends at once.
TEST_F(Meadow, AFeedingCutShortEndsTheLevelOnContinue) {
  playUntil("obj_taken46");
  driver.tap("main1");
  driver.tap("main2");
  driver.tap("pos" + std::to_string(visit().inventory.slotFor(2)));
  driver.click(*driver.reaches("boy.hit1"));
  driver.wait(100);
  ASSERT_TRUE(holds("obj_hit2"));
  driver.restart();
  driver.tap("load_btn");
  driver.settle();
  EXPECT_FALSE(driver.visit() && scene() != "end");
}

}  // namespace
