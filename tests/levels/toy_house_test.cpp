// The toy house's own traps, each played as a player would meet it.

#include "in_play.h"
#include "pictures_drawn.h"

namespace {

enum {
  DollLiquid = 3,
  SnowHand1,
  SnowHand2,
  Hat,
  TeddyEar1,
  TeddyEar2,
  Weight,
  Fuse1,
  Fuse2,
  Fuse3,
  Bulb,
  BrassKey,
  Knife,
  TeddyHand1,
  TeddyHand2,
  Wheel1,
  Wheel2,
  Lever,
  TeddyLeg1,
  TeddyLeg2,
  Pipe,
  Body
};
enum { Pan = 26, WaterPan, HotWater, SilverKey, TeddyHead };

struct ToyHouse : InPlay {
  // In the nursery of a new game.
  ToyHouse() : InPlay(15) { newGame(); }

  void newGame() {
    driver.restart();
    driver.tap("btnPlay");
    driver.settle();
  }
  // Turns each dial on from face 1 to its face.
  void dial(const std::vector<int>& faces) {
    for (int number = 1; number <= std::ssize(faces); ++number)
      for (int face = 1; face < faces[number - 1]; ++face) driver.tap("a" + std::to_string(number));
  }
  // Taps the tiles of the splash-back picture in turn.
  void tapTiles(std::initializer_list<int> tiles) {
    for (int tile : tiles) driver.tap("m4zm14.i" + std::to_string(tile));
  }
  std::string tileFaces() const {
    std::string shown;
    for (int tile = 1; tile <= 6; ++tile) shown += std::to_string(at("m4zm14.i" + std::to_string(tile)).frame());
    return shown;
  }
  bool ended() const { return !driver.visit() || scene() == "end"; }
};

// The cupboard opens with input free. The Body on the chair is tapped just before the cupboard has finished, and the
// cupboard's Fuse as soon as its end has armed it, while the Body still flies: the Fuse must wait for the Body to
// land, so each keeps a slot of its own.
TEST_F(ToyHouse, TheBodyAndTheFuseTakenAsTheCupboardOpensLandInSlotsOfTheirOwn) {
  give(BrassKey);
  show("main4");
  select(BrassKey);
  clickNow("m4zm12");
  const engine::Clip cupboard = at("m4zm12");
  ASSERT_TRUE(cupboard.playing()) << "the key opens the cupboard";
  expectTakenInTurn(cupboard, {"m4zm45", "bearpiece1_taken", Body}, {"m4zm12.mc", "fuse1_taken", Fuse1}, {"i14_hit"});
}

// A tile chosen and then left behind is forgotten: the picture shows its start at each showing, each face once, and
// can still be put right from there.
TEST_F(ToyHouse, ATileChosenBeforeLeavingIsForgottenAndThePictureStaysWhole) {
  show("zoom14");
  ASSERT_EQ(tileFaces(), "524361");
  tapTiles({1, 5});
  EXPECT_EQ(tileFaces(), "624351");
  tapTiles({1});
  driver.tap("backbtn");
  ASSERT_EQ(scene(), "main4");
  driver.tap("zoom14");
  ASSERT_EQ(scene(), "zoom14");
  EXPECT_EQ(tileFaces(), "524361");
  tapTiles({2});
  EXPECT_EQ(tileFaces(), "524361") << "one tap swaps nothing";
  tapTiles({1});
  EXPECT_EQ(tileFaces(), "254361");
  tapTiles({1, 5, 2, 5, 4, 5});
  EXPECT_FALSE(holds("num14_corrected"));
  tapTiles({5, 6});
  EXPECT_TRUE(holds("num14_corrected"));
  const engine::Clip picture = at("m4zm14");
  EXPECT_EQ(picture.frame(), picture.frameCount()) << "the seams have gone";
}

// The tiles trade faces, so each face must be the same piece of the picture on every tile: a tile that drew its
// faces from its own place would show one piece twice where the player sees a swap.
TEST_F(ToyHouse, EveryTileShowsOnePieceOfThePictureForEachFace) {
  show("zoom14");
  expectEachFaceAlikeInEveryCell(at("m4zm14"), "i", 6);
}

// The fuse box is filled in its close-up and left with its switch unthrown, the soldier already oiled: in the porch
// its copy takes no press and leads only to the close-up, and there the switch, thrown with an item in hand, brings
// the player back to the porch, where the soldier opens the door.
TEST_F(ToyHouse, TheFuseBoxIsSwitchedOnInItsCloseUpAloneAndTheOiledSoldierThenOpensTheDoor) {
  for (int item : {Lever, Fuse3, Fuse1, Fuse2, Knife}) give(item);
  set({"i3_hit"});
  show("zoom20");
  use(Lever, "m6zm20");
  EXPECT_EQ(at("m6zm20").frame(), 4);
  for (int fuse : {Fuse3, Fuse1, Fuse2}) {
    EXPECT_EQ(at("m6zm20").frame(), 4) << "the box waits for its last fuse";
    use(fuse, "m6zm20");
  }
  EXPECT_EQ(at("m6zm20").frame(), 6);
  driver.tap("backbtn");
  ASSERT_EQ(scene(), "main6");
  EXPECT_EQ(at("m6zm24").frame(), 21) << "the oiled soldier waits for the power";
  EXPECT_EQ(at("m6zm20").frame(), 6);
  EXPECT_FALSE(driver.reaches("m6zm20")) << "the porch's copy of the box can be pressed";
  driver.click(middleOf("zoom20"));
  driver.settle();
  EXPECT_FALSE(holds("num20_corrected"));
  ASSERT_EQ(scene(), "zoom20");
  use(Knife, "m6zm20");
  EXPECT_TRUE(driver.ever().contains("num20_corrected") && driver.ever().contains("num24_corrected"));
  EXPECT_TRUE(ended()) << "the soldier steps aside and the door opens";
}

// Powered first, the soldier drinks and goes straight on to open the door; whether the game runs on or is dropped and
// continued while he does, the level ends.
TEST_F(ToyHouse, TheSoldierOiledAfterThePowerIsOnOpensTheDoorEvenIfTheGameIsDropped) {
  for (const bool dropped : {false, true}) {
    newGame();
    give(DollLiquid);
    set({"num20_corrected"});
    show("main6");
    select(DollLiquid);
    clickNow("m6zm24");
    driver.wait(900);
    ASSERT_TRUE(holds("num24_corrected")) << "the soldier has gone on past his wait";
    if (dropped) {
      driver.restart();
      clickNow("btnContinue");
    }
    driver.settle();
    EXPECT_TRUE(ended()) << (dropped ? "continued" : "played on");
  }
}

// The scale gives the Weight back after each weighing; the fruit cabinet set to its reading before any weighing stays
// shut, and opens once the scale has been read, keeping the Weight. The scale then stands still for good.
TEST_F(ToyHouse, TheScaleWeighsAsOftenAsAskedAndTheFruitCabinetWaitsForItsFirstReading) {
  give(Weight);
  show("zoom8");
  dial({5, 10, 6, 4});
  EXPECT_FALSE(holds("num8_corrected")) << "nothing has been weighed";
  show("zoom2");
  for (int weighing = 1; weighing <= 2; ++weighing) {
    use(Weight, "m1zm2");
    EXPECT_TRUE(holds("i9_hit"));
    EXPECT_EQ(at("m1zm2").frame(), 1) << weighing;
    EXPECT_EQ(count(Weight), 1);
    EXPECT_EQ(inventory().selectedSlot(), 0) << "the Weight is put back";
  }
  show("zoom8");
  dial({5, 10, 6, 4});
  EXPECT_TRUE(holds("num8_corrected"));
  EXPECT_EQ(count(Weight), 0) << "the cabinet keeps the Weight";
  driver.tap("m3zm8.mc1");
  EXPECT_TRUE(holds("key1_taken"));
  show("zoom2");
  EXPECT_EQ(at("m1zm2").frame(), at("m1zm2").frameCount());
}

// The pan of water steams on the hob only once the gas is lit at a showing: set on the cold ring first, it can be
// taken only after the kitchen has been left and shown again; on a lit ring at once.
TEST_F(ToyHouse, TheHotWaterIsOfferedOnlyAtAShowingWithTheGasLit) {
  for (const bool pipeFirst : {false, true}) {
    newGame();
    give(WaterPan);
    give(Pipe);
    show("main4");
    if (pipeFirst) use(Pipe, "m4zm15");
    use(WaterPan, "pann");
    EXPECT_EQ(at("pann").frame(), 2);
    if (!pipeFirst) {
      EXPECT_FALSE(driver.reaches("pann.mc")) << "the ring is cold";
      use(Pipe, "m4zm15");
      EXPECT_FALSE(driver.reaches("pann.mc")) << "the pan has not warmed yet";
      show("main1");
      show("main4");
    }
    driver.tap("pann.mc");
    EXPECT_TRUE(holds("heatpan_taken")) << (pipeFirst ? "pipe first" : "pan first");
    EXPECT_EQ(count(HotWater), 1);
  }
}

// A kitchen target answers an item that belongs to another one, which then does its part.
TEST_F(ToyHouse, AnyKitchenTargetTakesAnItemMeantForAnother) {
  const struct {
    int item;
    const char* pressed;
    const char* flag;
    const char* worked;
    int frame;
  } cases[] = {{SilverKey, "pann", "i29_hit", "m4zm13", 5}, {Pipe, "m4zm13", "i23_hit", "m4zm15", 0}};
  for (const auto& each : cases) {
    newGame();
    give(each.item);
    show("main4");
    use(each.item, each.pressed);
    EXPECT_TRUE(holds(each.flag)) << each.pressed;
    const engine::Clip worked = at(each.worked);
    EXPECT_EQ(worked.frame(), each.frame ? each.frame : worked.frameCount()) << each.worked;
  }
}

// The snowman, the fire engine and the teddy take their parts in any order, each into its own place, and move on only
// with the last: the snowman to hold out the Bulb, the engine to want its pan, the teddy to open the toy chest.
TEST_F(ToyHouse, EachToyTakesItsPartsInAnyOrderAndMovesOnWithTheLast) {
  const struct {
    const char* scene;
    const char* toy;
    std::vector<std::pair<int, const char*>> parts;  // In the order given, with the place that each goes to.
    const char* then;                                // The scene that follows the last part.
  } toys[] = {
      {"main2", "m2zm7", {{Hat, "c3"}, {SnowHand1, "c1"}, {SnowHand2, "c2"}}, "main2"},
      {"zoom22", "m7zm22", {{Wheel2, "c2"}, {Wheel1, "c1"}}, "zoom22"},
      {"zoom17",
       "m5zm17",
       {{Body, "c6"},
        {TeddyLeg2, "c8"},
        {TeddyHead, "c3"},
        {TeddyEar1, "c1"},
        {TeddyHand2, "c5"},
        {TeddyLeg1, "c7"},
        {TeddyEar2, "c2"},
        {TeddyHand1, "c4"}},
       "main5"},
  };
  for (const auto& toy : toys) {
    newGame();
    for (const auto& [item, place] : toy.parts) give(item);
    show(toy.scene);
    for (std::size_t fitted = 0; fitted < toy.parts.size(); ++fitted) {
      ASSERT_EQ(at(toy.toy).frame(), 1) << toy.toy << " moved on with " << fitted << " parts";
      const auto& [item, place] = toy.parts[fitted];
      use(item, toy.toy);
      if (fitted + 1 == toy.parts.size()) break;
      const engine::Clip part = at(std::string(toy.toy) + "." + place);
      EXPECT_EQ(part.frame(), part.frameCount()) << toy.toy << "." << place;
    }
    EXPECT_TRUE(inventory().stacks().empty()) << toy.toy;
    EXPECT_EQ(scene(), toy.then);
    EXPECT_EQ(at(toy.toy).frame(), 2) << toy.toy;
  }
  EXPECT_TRUE(holds("num17_corrected"));
  driver.tap("m5zm19.mc");
  EXPECT_TRUE(holds("fuse2_taken")) << "the toy chest has opened";
}

// What is worked in a close-up takes nothing in its room: its copy there cannot be pressed, and the way to the
// close-up lies over it.
TEST_F(ToyHouse, RoomCopiesLeadToTheirCloseUps) {
  const struct {
    const char* room;
    const char* copy;
    const char* closeUp;
  } copies[] = {{"main1", "m1zm2", "zoom2"},   {"main1", "m1zm3", "zoom3"},   {"main2", "m2zm6", "zoom6"},
                {"main3", "m3zm8", "zoom8"},   {"main3", "m3zm9", "zoom9"},   {"main4", "m4zm14", "zoom14"},
                {"main5", "m5zm17", "zoom17"}, {"main6", "m6zm21", "zoom21"}, {"main7", "m7zm22", "zoom22"}};
  for (const auto& each : copies) {
    show(each.room);
    EXPECT_FALSE(driver.reaches(each.copy)) << each.copy << " can be pressed in " << each.room;
    driver.click(middleOf(each.closeUp));
    driver.settle();
    EXPECT_EQ(scene(), each.closeUp) << each.copy;
  }
}

}  // namespace
