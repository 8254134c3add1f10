// The house of bees' own traps, each played as a player would meet it.

#include "in_play.h"

namespace {

enum { Horn = 2, Diamond, BeeHead, Key, LeftPiece, RightPiece };

struct BeeHouse : InPlay {
  // In the great hall of a new game.
  BeeHouse() : InPlay(13) {
    driver.tap("btnPlay");
    driver.settle();
  }
};

// The wall box's half of the painting is left in its drawer, and the pipes are played. Back in the store the jar
// opens; its half is tapped while the drawer's is still in the air, just after the jar's end has freed input. The
// second pickup must wait for the first to land, so each half keeps a slot of its own; nor can the store be left
// while a half flies.
TEST_F(BeeHouse, TheTwoHalvesTakenAsTheJarOpensLandInSlotsOfTheirOwn) {
  set({"i5_hit", "num11_corrected"});
  show("zoom10");
  press("m7zm10", {1, 1, 4, 2, 3, 2, 4});
  clickNow("m7zm10.a3");
  for (int waited = 0; scene() != "main7"; waited += 33) {
    ASSERT_LT(waited, 5000) << "the solved pipes lead back to the store";
    driver.wait(33);
  }
  const engine::Clip jar = at("jar");
  ASSERT_TRUE(jar.playing()) << "the jar opens on the showing after its lock";
  const auto wayOut = driver.reaches("main6");
  ASSERT_TRUE(wayOut);
  waitUntilNear(jar, 2);
  clickNow("m7zm11.mc");
  driver.wait(100);
  ASSERT_FALSE(jar.playing()) << "the jar has finished while the first half flies";
  ASSERT_EQ(count(LeftPiece), 0) << "the first half has landed already";
  driver.click(whereTapped({"puzzlesolved10"}, "main7", "jar.mc"));
  driver.click(*wayOut);
  driver.settle();
  EXPECT_EQ(scene(), "main7");
  EXPECT_FALSE(holds("imgpiece2_taken")) << "the half tapped during the flight was not taken";
  driver.tap("jar.mc");
  EXPECT_TRUE(holds("imgpiece1_taken") && holds("imgpiece2_taken"));
  expectEachHeldOnce({LeftPiece, RightPiece});
}

// The horns blow, or a half slides into the frame, and the player walks out before the end: what the end tells is
// told only when the room is shown again, and then it is.
TEST_F(BeeHouse, LeavingDuringTheHornsOrTheSecondHalfDelaysTheirClueUntilTheNextShowing) {
  give(Horn, 5);
  set({"i5_hit", "i6_hit"});
  give(RightPiece);
  const struct {
    const char* room;
    int item;
    const char* target;
    const char* animated;
    const char* wayOut;
    const char* clue;
  } cases[] = {{"main5", Horn, "horn", "horn", "main4", "num30_corrected"},
               {"main8", RightPiece, "m8zm12", "m8zm12.c2", "main1", "num32_corrected"}};
  for (const auto& each : cases) {
    show(each.room);
    select(each.item);
    clickNow(each.target);
    driver.wait(100);
    ASSERT_TRUE(at(each.animated).playing()) << each.animated;
    clickNow(each.wayOut);
    driver.settle();
    ASSERT_NE(scene(), each.room);
    EXPECT_FALSE(holds(each.clue)) << each.clue;
    driver.tap(each.room);
    EXPECT_TRUE(holds(each.clue)) << each.clue;
  }
  EXPECT_EQ(at("m8zm12").frame(), 2) << "the picture is whole";
  EXPECT_EQ(at("door8").frame(), 2) << "and its cupboard open";
}

// The horn stand and the cage's lock take only their whole stacks; a short one does nothing and stays selected.
TEST_F(BeeHouse, AShortStackDoesNothingAndStaysSelected) {
  const struct {
    const char* room;
    int item;
    const char* target;
    int needed;
    const char* flag;
  } cases[] = {{"main5", Horn, "horn", 5, "i2_hit"}, {"main1", Diamond, "diamond", 3, "i3_hit"}};
  for (const auto& each : cases) {
    show(each.room);
    expectShortStacksRefused(each.item, each.target, each.needed, each.flag);
  }
  give(Horn);
  show("main5");
  use(Horn, "horn");
  EXPECT_TRUE(holds("i2_hit"));
  EXPECT_EQ(inventory().getspace(Horn), 0) << "the whole stack goes";
}

// The halves share a name but never a slot, and go in in either order; only the second completes the picture and
// opens the cupboard, in one run.
TEST_F(BeeHouse, TheRightHalfFirstThenTheLeftCompletesThePicture) {
  give(RightPiece);
  give(LeftPiece);
  expectEachHeldOnce({LeftPiece, RightPiece});
  show("main8");
  use(RightPiece, "m8zm12");
  EXPECT_TRUE(holds("i7_hit"));
  EXPECT_EQ(at("m8zm12.c2").frame(), at("m8zm12.c2").frameCount());
  EXPECT_EQ(at("door8").frame(), 1);
  use(LeftPiece, "m8zm12");
  EXPECT_TRUE(holds("i6_hit") && holds("num32_corrected"));
  EXPECT_EQ(at("m8zm12").frame(), 2);
  EXPECT_EQ(at("door8").frame(), 2);
  driver.tap("main1");
  driver.tap("main8");
  EXPECT_EQ(at("m8zm12").frame(), 2);
  EXPECT_EQ(at("door8").frame(), 2);
}

// A game left in the hall as the diamonds went in: the cage plays its opening if it had not begun, and if it
// had, it stands open and the level ends at once.
TEST_F(BeeHouse, AResumedHallFinishesTheCage) {
  for (const bool begun : {false, true}) {
    driver.restart();
    driver.tap("btnPlay");
    set({"i3_hit"});
    if (begun) set({"num22_corrected", "num20_corrected"});
    driver.settle();
    driver.restart();
    clickNow("btnContinue");
    driver.wait(33);
    if (!begun) {
      ASSERT_EQ(scene(), "main1");
      EXPECT_TRUE(holds("num22_corrected") && holds("num20_corrected"));
      EXPECT_TRUE(at("cage").playing()) << "the cage opens";
      EXPECT_LT(at("cage").frame(), at("cage").frameCount());
    }
    driver.settle();
    EXPECT_EQ(driver.visit() ? scene() : "end", "end") << (begun ? "begun" : "not begun");
  }
}

// A lock whose clue has not been found takes its answer and stays shut; once the clue is found, the answer counts
// from the next try: the tune on the pipes from its first note, the tiles' dials as soon as they show it again.
TEST_F(BeeHouse, ALockRefusesItsAnswerUntilItsClueIsFound) {
  show("zoom10");
  press("m7zm10", {1, 1, 4, 2, 3, 2, 4, 3});
  EXPECT_FALSE(holds("num10_corrected")) << "the kitchen door is still locked";
  set({"i5_hit"});
  press("m7zm10", {1, 4, 2, 3, 2, 4, 3});
  EXPECT_FALSE(holds("num10_corrected")) << "the tune starts again";
  press("m7zm10", {1, 1, 4, 2, 3, 2, 4, 3});
  EXPECT_TRUE(holds("num10_corrected"));

  show("zoom7");
  for (int dial : {1, 1, 1, 2, 3, 4, 4, 4, 5, 5, 5, 6, 7, 8, 9, 9, 9}) clickNow("m6zm77.a" + std::to_string(dial));
  EXPECT_FALSE(holds("num7_corrected")) << "the chair has not been moved";
  set({"num2_corrected"});
  const int faces = at("m6zm77.a2").frameCount();
  for (int turn = 0; turn < faces; ++turn) clickNow("m6zm77.a2");
  EXPECT_TRUE(holds("num7_corrected"));
}

}  // namespace
