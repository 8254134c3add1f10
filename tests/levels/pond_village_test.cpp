// The pond village's own rules, played in the orders in which a player could lose or waste something.

#include "in_play.h"

namespace {

enum { Diamond = 2, SunStone = 3, Shovel = 10, FishRod = 11, BaitedRod = 12, Knife = 14, FishBone = 15, Rope = 16 };
enum { Worms = 17, Flute = 9, Rudraksha = 7 };

struct PondVillage : InPlay {
  // On the pond shore of a new game, with the shovel taken.
  PondVillage() : InPlay(10) { solver.step(); }
};

// The knife's second cut takes it out of the inventory as the cut ends, and the slots close up; worms taken in the
// air at that moment still land, in a slot of their own, and stay.
TEST_F(PondVillage, WormsInTheAirAsTheKnifeLeavesAreKept) {
  set({"num36_corrected"});
  give(Knife);
  show("main8");
  select(Shovel);
  driver.tap("m8zm30");
  ASSERT_TRUE(driver.reaches("m8zm30.mc")) << "the worms lie in the hole, left there";

  select(Knife);
  clickNow("m8zm29");
  driver.wait(300);
  clickNow("m8zm30.mc");
  driver.wait(200);
  ASSERT_EQ(inventory().getspace(Knife), 0) << "the knife leaves while the worms fly";
  ASSERT_EQ(inventory().getspace(Worms), 0) << "the worms are still in the air";
  driver.settle();
  driver.tap("m8zm29.mc");
  EXPECT_EQ(inventory().getspace(Knife), 0);
  EXPECT_EQ(count(Worms), 1);
  EXPECT_EQ(count(Flute), 1);
  EXPECT_TRUE(holds("worms_taken") && holds("flute_taken"));

  driver.restart();
  solver.step();
  EXPECT_EQ(count(Worms), 1) << "the worms' slot record was kept";
}

// After the first cut the knife stays, and every later way into the garden or to the gate puts it back, ending
// whatever was selected; after the second it is gone.
TEST_F(PondVillage, AfterTheFirstCutTheGardenAndTheGateEndTheSelectionAndTheSecondTakesTheKnife) {
  set({"num29_corrected"});
  give(Knife);
  show("main7");
  select(Shovel);
  ASSERT_NE(inventory().selectedSlot(), 0);
  driver.tap("main8");
  EXPECT_EQ(inventory().selectedSlot(), 0);
  EXPECT_EQ(count(Knife), 1);

  show("main10");
  select(Knife);
  driver.tap("m10zm36");
  EXPECT_TRUE(holds("num36_corrected"));
  EXPECT_EQ(inventory().getspace(Knife), 0);
}

// Who has been helped goes home, but not before the player's eyes: the girl stays by the pit until the path is seen
// again, and the family's talk stops once she is out.
TEST_F(PondVillage, TheGirlLeavesThePitOnlyByTheNextVisit) {
  give(Rope);
  show("main7");
  select(Rope);
  driver.tap("m7zm24");
  driver.tap("m7zm24.mc");
  EXPECT_EQ(count(FishBone), 1);
  EXPECT_TRUE(at("m7zm24.girl").visible());
  driver.tap("main1");
  driver.tap("main7");
  EXPECT_FALSE(at("m7zm24.girl").visible());
  driver.tap("main1");
  driver.tap("main3");
  EXPECT_FALSE(at("conv3").visible());
  EXPECT_TRUE(driver.reaches("m3zm9.mc")) << "the mother holds out a diamond";
}

// A carving pressed on the standing stone in the room goes nowhere; in its close-up it fills its own hollow.
TEST_F(PondVillage, ACarvingFitsOnlyInTheCloseUpAndOnlyItsOwnHollow) {
  give(SunStone);
  show("main5");
  select(SunStone);
  driver.tap("m5zm15");
  EXPECT_FALSE(holds("i3_hit"));
  ASSERT_EQ(scene(), "zoom15");
  select(SunStone);
  driver.tap("m5zm15");
  EXPECT_TRUE(holds("i3_hit"));
  EXPECT_EQ(at("m5zm15.c1").frame(), 2);
  EXPECT_EQ(at("m5zm15.c2").frame(), 1);
}

// The sage's box answers a bare tap by rattling its padlock and stays shut; the beads, given on the same box, open it.
TEST_F(PondVillage, TheSagesBoxRattlesShutUntilItIsGivenTheBeads) {
  show("main1");
  clickNow("m1zm3.box");
  driver.wait(150);
  EXPECT_GT(at("m1zm3.tx").frame(), 1) << "the padlock rattles";
  driver.settle();
  EXPECT_EQ(at("m1zm3").frame(), 1);
  EXPECT_EQ(at("m1zm3.tx").frame(), 1) << "and hangs still again";

  give(Rudraksha);
  select(Rudraksha);
  driver.tap("m1zm3.box");
  EXPECT_TRUE(holds("i7_hit"));
  EXPECT_TRUE(driver.reaches("m1zm3.mc")) << "the diamond lies in the open box";
}

// The gate takes the diamonds only as the whole stack of five, locks input while it opens, and ends the level.
TEST_F(PondVillage, TheGateOpensOnlyToAllFiveDiamonds) {
  give(Diamond, 4);
  show("main10");
  select(Diamond);
  driver.tap("m10zm35");
  EXPECT_FALSE(holds("i2_hit"));
  EXPECT_EQ(count(Diamond), 4);

  give(Diamond);
  select(Diamond);
  clickNow("m10zm35");
  EXPECT_TRUE(holds("i2_hit"));
  EXPECT_EQ(inventory().getspace(Diamond), 0);
  EXPECT_TRUE(visit().gameMc.locked());
  driver.settle();
  EXPECT_EQ(driver.visit() ? scene() : "end", "end");
}

// Only the bare rod opens its view, where the bone must go on before the worms.
TEST_F(PondVillage, TheRodIsBaitedBoneFirstAndOnlyTheBareRodOpensItsView) {
  give(FishRod);
  give(Worms);
  give(FishBone);
  select(FishRod);
  ASSERT_EQ(scene(), "iner1");
  select(Worms);
  driver.tap("iner1mc");
  EXPECT_FALSE(holds("i17_hit"));
  select(FishBone);
  driver.tap("iner1mc");
  EXPECT_EQ(at("iner1mc").frame(), 2);
  select(Worms);
  driver.tap("iner1mc");
  EXPECT_TRUE(holds("i17_hit"));
  driver.tap("iner1mc.mc");
  driver.tap("closeBtn");
  EXPECT_EQ(scene(), "main3");
  EXPECT_EQ(inventory().getspace(FishRod), 0) << "the bare rod is spent";
  select(BaitedRod);
  EXPECT_EQ(scene(), "main3");
}

}  // namespace
