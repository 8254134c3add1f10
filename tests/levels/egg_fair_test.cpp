// The egg fair's own traps, each played as a player would meet it.

#include "engine/node.h"
#include "in_play.h"

namespace {

enum { Coin = 2, HalfCoin1, ChessCoin1, ChessCoin2, Star, Glue, HalfCoin2, ChessCoin3 };

struct EggFair : InPlay {
  // At the fair gate of a new game.
  EggFair() : InPlay(12) {
    driver.tap("btnPlay");
    driver.settle();
  }
};

// The first great egg opens as the tent is shown after its lock. A star taken in the last moments of the opening is
// still in the air when the egg's end frees input; a coin tapped then must wait for the star to land, so the star
// keeps a slot of its own and the coins count true. Nor can the tent be left and shown again while the star flies.
TEST_F(EggFair, AStarTakenAsTheEggOpensLandsApartFromTheCoins) {
  set({"num6_corrected"});
  give(Coin, 3);
  visit().gameMc.gotoAndStop("main3");
  driver.wait(33);
  const engine::Clip egg = at("egg1");
  ASSERT_TRUE(egg.playing()) << "the egg opens on the showing after its lock";
  const auto coin = driver.reaches("obj4");
  const auto wayOut = driver.reaches("main1");
  ASSERT_TRUE(coin && wayOut);
  while (egg.frame() < egg.frameCount() - 2) driver.wait(33);
  clickNow("obj14");
  driver.wait(100);
  ASSERT_FALSE(egg.playing()) << "the egg has finished while the star flies";
  ASSERT_EQ(count(Star), 0) << "the star has landed already";
  driver.click(*coin);
  driver.click(*wayOut);
  driver.settle();
  EXPECT_EQ(scene(), "main3");
  EXPECT_EQ(count(Star), 1);
  EXPECT_TRUE(holds("star2_taken"));
  EXPECT_EQ(count(Coin), 3) << "the coin tapped during the flight was not taken";
  EXPECT_FALSE(holds("coin4_taken"));
  driver.tap("obj4");
  EXPECT_EQ(count(Coin), 4);
  for (const auto& stack : inventory().stacks()) EXPECT_NE(stack.objectId, 0);
}

// A tile lit before the stall lane was left belongs to that showing: back in the lane the first tap only lights a
// tile, and no tile trades with one that is gone. From the start the tiles come right in three exchanges.
TEST_F(EggFair, ATileLitBeforeLeavingTheLaneIsForgottenAndThreeExchangesSolveIt) {
  driver.tap("main2");
  ASSERT_EQ(faces("m2zm3", 5), "54123");
  driver.tap("q1");
  driver.tap("main1");
  driver.tap("main2");
  driver.tap("q2");
  EXPECT_EQ(faces("m2zm3", 5), "54123");
  EXPECT_TRUE(at("m2zm3.q2").node()->glow);
  EXPECT_FALSE(at("m2zm3.q1").node()->glow);
  driver.tap("q4");
  EXPECT_EQ(faces("m2zm3", 5), "52143");
  driver.tap("q1");
  driver.tap("q3");
  EXPECT_FALSE(holds("num3_corrected"));
  driver.tap("q3");
  driver.tap("q5");
  EXPECT_TRUE(holds("num3_corrected"));
  driver.tap("m2zm3.mc");
  EXPECT_EQ(count(Coin), 1);
}

// The room's copies of the meadow's locks carry no pieces, so no lock can be finished there while the Star box
// rises; worked in its close-up, a lock's delayed opening plays that lock, and the box keeps its own buttons.
TEST_F(EggFair, TheMeadowsLocksAreWorkedInTheirCloseUpsAndEachOpensItself) {
  set({"num1_corrected", "puzzlesolved1", "star1_taken", "star2_taken"});
  give(Star, 2);
  show("main4");
  use(Star, "m4zm15");
  EXPECT_EQ(at("m4zm15").frame(), 12);
  for (const char* piece : {"m4zm10.a1", "m4zm11.a1", "m4zm15.a1"}) EXPECT_FALSE(at(piece)) << piece;
  driver.tap("zoom11");
  for (int dial : {1, 1, 2, 2, 3, 4, 4, 4, 5, 5, 5, 6, 6}) clickNow("m4zm11.a" + std::to_string(dial));
  EXPECT_TRUE(holds("num11_corrected"));
  EXPECT_FALSE(at("m4zm11").playing()) << "the lock waits before it opens";
  driver.settle();
  EXPECT_EQ(at("m4zm11").frame(), at("m4zm11").frameCount());
  driver.tap("m4zm11.mc");
  EXPECT_EQ(count(ChessCoin2), 1);
  driver.tap("backbtn");
  EXPECT_EQ(at("m4zm15").frame(), 12);
  EXPECT_FALSE(holds("num15_corrected"));
}

// The Star box's tune counts only once both hampers have been opened before the box was shown: hampers opened late
// count from the next showing. Then the box opens, and the door beside it opens as the meadow is shown again.
TEST_F(EggFair, TheStarBoxWaitsForBothHampersAndItsDoorForTheNextShowing) {
  set({"num1_corrected", "puzzlesolved1", "i6_hit"});
  show("main4");
  driver.tap("zoom15");
  press("m4zm15", {2, 1, 2, 1, 2, 1, 1, 2});
  EXPECT_FALSE(holds("num15_corrected")) << "the hampers are still shut";
  driver.tap("backbtn");
  driver.tap("m4zm12");
  driver.tap("m4zm13");
  EXPECT_FALSE(holds("num42_corrected")) << "counted only when the box is shown again";
  driver.tap("zoom15");
  EXPECT_TRUE(holds("num42_corrected"));
  press("m4zm15", {2, 1, 2, 1, 2, 1, 1});
  EXPECT_FALSE(holds("num15_corrected"));
  press("m4zm15", {2});
  EXPECT_TRUE(holds("num15_corrected"));
  driver.settle();
  EXPECT_EQ(scene(), "main4");
  EXPECT_TRUE(holds("puzzlesolved15"));
  EXPECT_EQ(at("m4zm15").frame(), at("m4zm15").frameCount());
}

// The Stars go into the box only in the meadow, and only as the pair.
TEST_F(EggFair, TheStarsGoInOnlyAsAPairAndOnlyInTheMeadow) {
  set({"num1_corrected", "puzzlesolved1"});
  give(Star);
  show("main4");
  use(Star, "m4zm15");
  EXPECT_FALSE(holds("i6_hit"));
  give(Star);
  show("zoom15");
  use(Star, "m4zm15");
  EXPECT_FALSE(holds("i6_hit"));
  EXPECT_EQ(count(Star), 2);
  show("main4");
  use(Star, "m4zm15");
  EXPECT_TRUE(holds("i6_hit"));
  EXPECT_EQ(count(Star), 0);
}

// The board shows nothing of a coin laid in until the third, in any order; the stall keeper wants all fifteen coins.
TEST_F(EggFair, TheBoardOpensAtTheThirdChessCoinAndTheKeeperWantsFifteenCoins) {
  set({"num14_corrected"});
  give(ChessCoin3);
  give(ChessCoin1);
  give(ChessCoin2);
  show("main6");
  use(ChessCoin3, "board");
  use(ChessCoin1, "board");
  EXPECT_EQ(at("board").frame(), 1);
  EXPECT_EQ(count(ChessCoin3) + count(ChessCoin1), 0);
  use(ChessCoin2, "board");
  EXPECT_EQ(at("board").frame(), at("board").frameCount());

  give(Coin, 14);
  show("main2");
  use(Coin, "stallman");
  EXPECT_FALSE(holds("i2_hit"));
  give(Coin);
  use(Coin, "stallman");
  EXPECT_TRUE(holds("i2_hit"));
  EXPECT_EQ(count(Coin), 0);
}

// Either half coin opens the one view, which shows each half only once it is taken; there the other half is only
// selected, the paste holds only with both halves in, and closing the view after the mended coin is taken spends both.
TEST_F(EggFair, EitherHalfOpensTheViewWhichGluesOnlyWithBothAndSpendsBoth) {
  set({"halfcoin1_taken", "glue_taken"});
  give(HalfCoin1);
  give(Glue);
  select(HalfCoin1);
  ASSERT_EQ(scene(), "iner1");
  EXPECT_TRUE(driver.reaches("iner1mc.a2"));
  EXPECT_FALSE(driver.reaches("iner1mc.a1")) << "the other half is not taken yet";
  use(Glue, "iner1mc");
  EXPECT_FALSE(holds("i7_hit"));
  driver.tap("closeBtn");

  set({"halfcoin2_taken"});
  give(HalfCoin2);
  select(HalfCoin2);
  ASSERT_EQ(scene(), "iner1");
  EXPECT_TRUE(driver.reaches("iner1mc.a1") && driver.reaches("iner1mc.a2"));
  select(HalfCoin1);
  EXPECT_EQ(scene(), "iner1");
  use(Glue, "iner1mc");
  EXPECT_TRUE(holds("i7_hit"));
  driver.tap("iner1mc.mc");
  EXPECT_EQ(count(ChessCoin3), 1);
  EXPECT_EQ(count(HalfCoin1) + count(HalfCoin2), 2) << "spent only as the view closes";
  driver.tap("closeBtn");
  EXPECT_EQ(scene(), "main1");
  EXPECT_EQ(count(HalfCoin1) + count(HalfCoin2) + count(Glue), 0);
  EXPECT_EQ(count(ChessCoin3), 1);
}

}  // namespace
