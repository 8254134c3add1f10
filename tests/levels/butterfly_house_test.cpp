// The butterfly house's own traps, each played as a player would meet it.

#include "engine/node.h"
#include "in_play.h"

namespace {

constexpr int butterflyHouse = 11;
enum { Butterfly = 2, Magnet, DoorKey, Lighter, Handle, Book = 9, Candle = 12, LitCandle };

struct ButterflyHouse : InPlay {
  ButterflyHouse() : InPlay(butterflyHouse) {}
};

// The handle is tapped while the second holder's animation still runs; that holder's end takes the magnet out and
// the slots close up under the flying handle. The handle must still land in a slot of its own, and stay there after
// a restart.
TEST_F(ButterflyHouse, AHandleInFlightWhenTheMagnetLeavesLandsInASlotOfItsOwn) {
  playUntil("num45_corrected");
  ASSERT_EQ(scene(), "zoom19");
  select(Magnet);
  clickNow("m4zm48");
  driver.wait(60);
  clickNow("m4zm45.mc");
  driver.wait(430);
  ASSERT_EQ(count(Magnet), 0) << "the holder has not finished while the handle flies";
  ASSERT_EQ(count(Handle), 0) << "the handle has landed already";
  driver.settle();
  driver.tap("m4zm48.mc");
  EXPECT_EQ(count(Magnet), 0);
  EXPECT_EQ(count(Handle), 1);
  EXPECT_EQ(count(Butterfly), 2);
  for (const auto& stack : visit().inventory.stacks()) EXPECT_NE(stack.objectId, 0);
  driver.restart();
  driver.tap("btnContinue");
  driver.settle();
  EXPECT_EQ(count(Handle), 1);
  EXPECT_EQ(count(Butterfly), 2);
}

// A tile chosen before the box was left belongs to that showing: back in it, the first tap only chooses, and no tile
// trades with one that is gone. So too after a look in the book.
TEST_F(ButterflyHouse, ATileChosenBeforeLeavingIsForgottenOnReturn) {
  playUntil("Clue2_saw");
  driver.tap("closeBtn");
  driver.tap("main2");
  driver.tap("main1");
  driver.tap("zoom3");
  ASSERT_EQ(faces("m1zm3", 3), "312");
  driver.tap("q1");
  driver.tap("backbtn");
  driver.tap("zoom3");
  driver.tap("q2");
  EXPECT_EQ(faces("m1zm3", 3), "312");
  EXPECT_TRUE(at("m1zm3.q2").node()->glow);
  EXPECT_FALSE(at("m1zm3.q1").node()->glow);
  driver.tap("pos" + std::to_string(visit().inventory.slotFor(Book)));
  ASSERT_EQ(scene(), "iner2");
  driver.tap("closeBtn");
  driver.tap("q3");
  EXPECT_EQ(faces("m1zm3", 3), "312");
  driver.tap("q1");
  EXPECT_EQ(faces("m1zm3", 3), "213");
}

// Set in their order before the book has been read, the tiles open nothing, and the book on the lid glints: the box
// points at what it waits for, and only then.
TEST_F(ButterflyHouse, TheTileBoxSetRightBeforeTheBookIsReadPointsAtTheBook) {
  playUntil("butterfly1_taken");
  driver.tap("zoom3");
  driver.tap("q1");
  driver.tap("q2");
  ASSERT_EQ(faces("m1zm3", 3), "132");
  EXPECT_EQ(at("m1zm3.mark").frame(), 1) << "a wrong order says nothing";
  driver.tap("q2");
  driver.tap("q3");
  ASSERT_EQ(faces("m1zm3", 3), "123");
  EXPECT_FALSE(holds("num3_corrected"));
  EXPECT_EQ(at("m1zm3.mark").frame(), at("m1zm3.mark").frameCount());
}

// In the butterfly room an item answers a press on any use target of the room, not only its own.
TEST_F(ButterflyHouse, TheLongKeyPressedOnTheDisplayCaseOpensTheDoor) {
  playUntil("key2_taken");
  driver.tap("backbtn");
  use(DoorKey, "m3zm12");
  EXPECT_TRUE(holds("i4_hit"));
  EXPECT_EQ(at("door3").frame(), 2);
  EXPECT_FALSE(holds("i2_hit"));
}

// The case takes the butterflies only all three at once, and then the whole stack, whichever target was pressed.
TEST_F(ButterflyHouse, ThreeButterfliesPressedOnTheDoorFillTheDisplayCase) {
  playUntil("key2_taken");
  driver.tap("backbtn");
  for (int held = 1; held <= 3; ++held) {
    if (held > 1) visit().inventory.add(Butterfly);
    select(Butterfly);
    clickNow("door3");
    driver.settle();
    EXPECT_EQ(holds("i2_hit"), held == 3) << held << " butterflies";
    if (held < 3) putBack(Butterfly);
  }
  EXPECT_EQ(count(Butterfly), 0);
  EXPECT_EQ(at("door3").frame(), 1);
}

// The wing dials turn on a press and wrap. Set right before the painted moth has been seen they
// open nothing; once it has, the box opens at once, without the lock's delay or its input lock.
TEST_F(ButterflyHouse, TheWingDialsWaitForTheMothAndThenOpenAtOnce) {
  playUntil("num8_corrected");
  driver.tap("main3");
  driver.tap("zoom13");
  const auto press = [this](const char* dial, int times) {
    for (int each = 0; each < times; ++each) clickNow(std::string("m3zm13.") + dial);
  };
  press("q1", 8);
  press("q2", 4);
  EXPECT_EQ(faces("m3zm13", 2), "35");
  EXPECT_FALSE(holds("num13_corrected"));
  visit().flags.set("num10_corrected");
  press("q2", 6);
  EXPECT_TRUE(holds("num13_corrected"));
  EXPECT_TRUE(at("m3zm13").playing());
  EXPECT_FALSE(visit().gameMc.locked());
}

// Lit, the candle goes to the inventory by itself once its flame has steadied, into the unlit one's slot, and no tap
// gets in from the lighting to the landing.
TEST_F(ButterflyHouse, TheLitCandleTakesTheUnlitOnesSlotByItself) {
  playUntil("imgpiece2_taken");
  select(Candle);
  ASSERT_EQ(scene(), "iner1");
  select(Lighter);
  clickNow("iner1mc");
  const int slot = visit().inventory.getspace(Candle);
  for (int waited = 0; !holds("fire_taken"); waited += 50) {
    ASSERT_LT(waited, 3000) << "the lit candle never lands";
    ASSERT_TRUE(visit().gameMc.locked()) << "free after " << waited << " ms";
    driver.wait(50);
  }
  EXPECT_FALSE(visit().gameMc.locked());
  EXPECT_EQ(scene(), "iner1");
  EXPECT_EQ(count(Candle), 0);
  EXPECT_EQ(count(LitCandle), 1);
  EXPECT_EQ(visit().inventory.getspace(LitCandle), slot);
}

// The game is dropped while the lit candle flies: on Continue the unlit one is still carried, and its view gives the
// lit one again.
TEST_F(ButterflyHouse, ACandleDroppedInFlightIsGivenAgainByItsView) {
  playUntil("imgpiece2_taken");
  select(Candle);
  select(Lighter);
  clickNow("iner1mc");
  for (int waited = 0; !at("tweenMc").visible(); waited += 50) {
    ASSERT_LT(waited, 3000) << "the lit candle never leaves the desk";
    driver.wait(50);
  }
  driver.restart();
  driver.tap("btnContinue");
  driver.settle();
  ASSERT_TRUE(holds("i5_hit"));
  ASSERT_EQ(count(Candle), 1);
  EXPECT_EQ(count(LitCandle), 0);
  select(Candle);
  EXPECT_EQ(count(Candle), 0);
  EXPECT_EQ(count(LitCandle), 1);
}

}  // namespace
