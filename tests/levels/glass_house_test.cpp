// The glass house's own traps, each played as a player would meet it.

#include "in_play.h"

namespace {

enum {
  Battery = 2,
  SilverKey,
  RedButton,
  YellowButton,
  BrassKey,
  Tablet,
  Jar,
  Water,
  CluePaper,
  Valve,
  StainRemover,
  Brush,
  Star,
  BlueButton,
  Lever
};

struct GlassHouse : InPlay {
  // In the entrance hall of a new game.
  GlassHouse() : InPlay(14) {
    driver.tap("btnPlay");
    driver.settle();
  }

  // The taps that turn each dial on from face 1 to its face.
  static std::vector<std::string> dialTaps(const std::string& clip, const std::string& prefix,
                                           const std::vector<int>& faces) {
    std::vector<std::string> taps;
    for (int dial = 1; dial <= std::ssize(faces); ++dial)
      for (int face = 1; face < faces[dial - 1]; ++face) taps.push_back(clip + "." + prefix + std::to_string(dial));
    return taps;
  }
  // Clicks each in turn, letting nothing that they start run on.
  void clickAll(const std::vector<std::string>& paths) {
    for (const auto& path : paths) clickNow(path);
  }
  void waitFor(const std::string& label) {
    for (int waited = 0; scene() != label; waited += 33) {
      ASSERT_LT(waited, 5000) << "never in " << label;
      driver.wait(33);
    }
  }
  bool ended() const { return !driver.visit() || scene() == "end"; }
};

// The post box's lock is opened, and on the terrace the box plays its opening with input free. The Brush is tapped
// just before the box has finished, and the Star as soon as the box's end has freed input, while the Brush still
// flies: the Star must wait for the Brush to land, so each keeps a slot of its own.
TEST_F(GlassHouse, TheBrushAndTheStarTakenAsThePostBoxOpensLandInSlotsOfTheirOwn) {
  set({"num20_corrected"});
  show("zoom19");
  clickAll(dialTaps("m6zm19", "a", {5, 4, 3, 2}));
  waitFor("main6");
  const engine::Clip box = at("m6zm119");
  ASSERT_TRUE(box.playing()) << "the post box opens once its lock is open";
  expectTakenInTurn(box, {"obj11", "brush_taken", Brush}, {"m6zm119.mc", "star1_taken", Star}, {"puzzlesolved19"});
}

// Room 7's copy of the exit panel only shows how far the panel has come: at every stage its pieces lie under the way
// to its close-up, so none can be turned in the room, where a solved set would leave input locked for good.
TEST_F(GlassHouse, TheRoomsCopyOfTheExitPanelLeadsToItsCloseUpAtEveryStage) {
  set({"i4_hit", "i5_hit", "i15_hit"});
  const struct {
    const char* flag;
    const char* prefix;
  } stages[] = {{"", "a"}, {"num31_corrected", "q"}, {"num32_corrected", "w"}};
  for (const auto& stage : stages) {
    if (*stage.flag) set({stage.flag});
    show("main7");
    for (int piece = 1; piece <= 9; ++piece) {
      const std::string path = "m7zm24." + std::string(stage.prefix) + std::to_string(piece);
      EXPECT_FALSE(driver.reaches(path)) << path << " can be turned in the room";
    }
    driver.click(at("m7zm24." + std::string(stage.prefix) + "5").toStage({}));
    driver.settle();
    EXPECT_EQ(scene(), "zoom24") << stage.prefix;
  }
}

// The box on the kitchen counter is solved in its close-up, and the game moves on to the kitchen before the box's
// opening has begun, as a hook elsewhere may take it: the box's timer goes with the close-up, and the kitchen's copy
// of the box, of the same name, stands open and still.
TEST_F(GlassHouse, ALockLeftDuringItsDelayTouchesNothingOfTheNextScene) {
  set({"i16_hit"});
  show("zoom8");
  clickAll(dialTaps("m3zm8", "a", {2, 4, 3, 4}));
  ASSERT_TRUE(holds("num8_corrected"));
  driver.wait(100);
  visit().gameMc.gotoAndStop("main3");
  driver.wait(400);
  EXPECT_EQ(scene(), "main3");
  const engine::Clip copy = at("m3zm8");
  EXPECT_FALSE(copy.playing());
  EXPECT_EQ(copy.frame(), copy.frameCount());
}

// Either of the kitchen's use targets takes the Key or the Water while it stands shut, and each starts its own clip.
TEST_F(GlassHouse, EitherKitchenTargetTakesTheKeyOrTheWater) {
  const struct {
    int item;
    const char* pressed;
    const char* flag;
    const char* started;
    const char* other;
  } cases[] = {{SilverKey, "m3zm10", "i3_hit", "m3zm9", "m3zm10"}, {Water, "m3zm9", "i9_hit", "m3zm10", "m3zm9"}};
  for (const auto& each : cases) {
    driver.restart();
    driver.tap("btnPlay");
    give(each.item);
    show("main3");
    use(each.item, each.pressed);
    EXPECT_TRUE(holds(each.flag)) << each.pressed;
    EXPECT_EQ(at(each.started).frame(), at(each.started).frameCount()) << each.started << " has opened";
    EXPECT_EQ(at(each.other).frame(), 1) << each.other;
  }
}
// A thing worked in its close-up takes nothing in its room: a tap on its copy there only leads to the close-up.
TEST_F(GlassHouse, RoomCopiesTakeNoItemTheirCloseUpsDo) {
  give(Star, 2);
  give(Lever);
  give(StainRemover);
  const struct {
    const char* room;
    const char* closeUp;
    int item;
    const char* target;
    const char* flag;
  } cases[] = {{"main4", "zoom13", Star, "m4zm13", "i14_hit"},
               {"main6", "zoom21", Lever, "m6zm21", "i16_hit"},
               {"main5", "zoom16", StainRemover, "m5zm16", "i12_hit"}};
  for (const auto& each : cases) {
    show(each.room);
    select(each.item);
    driver.click(middleOf(each.closeUp));
    driver.settle();
    EXPECT_FALSE(holds(each.flag)) << each.room;
    EXPECT_EQ(scene(), each.closeUp);
    use(each.item, each.target);
    EXPECT_TRUE(holds(each.flag)) << each.closeUp;
  }
}

// Once its lock is open, a close-up that sends the player back to the room does so at once on every later showing.
TEST_F(GlassHouse, ASolvedCloseUpLeadsStraightBackToItsRoom) {
  set({"num1_corrected", "num19_corrected", "num23_corrected"});
  for (const auto& [closeUp, room] : {std::pair{"zoom1", "main1"}, {"zoom19", "main6"}, {"zoom23", "main7"}}) {
    show(closeUp);
    EXPECT_EQ(scene(), room) << closeUp;
  }
  EXPECT_EQ(at("m7zm123").frame(), at("m7zm123").frameCount()) << "the studio cabinet has opened";
}

// The tablet and the star display take only their whole stacks; a short one does nothing and stays selected.
TEST_F(GlassHouse, AShortStackDoesNothingAndStaysSelected) {
  const struct {
    const char* scene;
    int item;
    const char* target;
    int needed;
    const char* flag;
  } cases[] = {{"iner1", Battery, "iner1mc", 8, "i2_hit"}, {"zoom13", Star, "m4zm13", 2, "i14_hit"}};
  for (const auto& each : cases) {
    show(each.scene);
    expectShortStacksRefused(each.item, each.target, each.needed, each.flag);
    give(each.item);
    use(each.item, each.target);
    EXPECT_TRUE(holds(each.flag)) << each.scene;
    EXPECT_EQ(inventory().getspace(each.item), 0) << "the whole stack goes";
  }
}

// The batteries go in while the Tablet's view is open, and the gap they leave closes under it: the Tablet moves up a
// slot, and shows there once its view is closed.
TEST_F(GlassHouse, TheTabletMovesUpAsItsBatteriesGoIn) {
  give(Battery, 8);
  give(Tablet);
  show("main1");
  driver.tap("pos2");
  ASSERT_EQ(scene(), "iner1");
  use(Battery, "iner1mc");
  EXPECT_TRUE(holds("i2_hit"));
  EXPECT_EQ(inventory().getspace(Tablet), 1);
  driver.tap("closeBtn");
  EXPECT_EQ(scene(), "main1");
  EXPECT_EQ(visit().inventoryBar.slot(1).frame(), Tablet);
  driver.tap("pos1");
  EXPECT_EQ(scene(), "iner1");
  EXPECT_EQ(at("iner1mc").frame(), 50) << "the screen asks for its faces";
}

// The tank takes the Valve only once the Jar has filled under it and been taken away; then it drains to the Key,
// which is still there when the room is shown again.
TEST_F(GlassHouse, TheTankDrainsOnlyOnceItsJarOfWaterIsTaken) {
  give(Valve);
  give(Jar);
  show("main5");
  use(Valve, "m5zm17");
  EXPECT_FALSE(holds("i11_hit")) << "the tank is closed";
  use(Jar, "m5zm17");
  EXPECT_EQ(at("m5zm17").frame(), 30);
  use(Valve, "m5zm17");
  EXPECT_FALSE(holds("i11_hit")) << "the jar of water still stands under the spout";
  driver.tap("m5zm17.mc");
  EXPECT_TRUE(holds("water_taken"));
  use(Valve, "m5zm17");
  EXPECT_TRUE(holds("i11_hit"));
  driver.tap("main4");
  driver.tap("main5");
  EXPECT_EQ(at("m5zm17").frame(), at("m5zm17").frameCount());
  driver.tap("m5zm17.mc");
  EXPECT_TRUE(holds("key2_taken"));
  EXPECT_EQ(count(Water), 1);
  EXPECT_EQ(count(BrassKey), 1);
}

// The Brush does nothing on the stained picture until the stain remover has done its work.
TEST_F(GlassHouse, TheBrushCleansThePictureOnlyAfterTheStainRemover) {
  give(Brush);
  give(StainRemover);
  show("zoom16");
  use(Brush, "m5zm16");
  EXPECT_FALSE(holds("i13_hit"));
  EXPECT_EQ(count(Brush), 1);
  use(StainRemover, "m5zm16");
  EXPECT_EQ(at("m5zm16").frame(), 17);
  use(Brush, "m5zm16");
  EXPECT_TRUE(holds("i13_hit") && holds("num16_corrected"));
  show("main5");
  show("zoom16");
  EXPECT_EQ(at("m5zm16").frame(), at("m5zm16").frameCount());
}

// The buttons go in in any order, each into its own socket, and the panel moves on to its first picture only once
// the last socket has finished.
TEST_F(GlassHouse, TheButtonsGoIntoTheirOwnSocketsInAnyOrder) {
  const struct {
    int item;
    const char* socket;
  } buttons[] = {{BlueButton, "c3"}, {RedButton, "c1"}, {YellowButton, "c2"}};
  for (const auto& button : buttons) give(button.item);
  show("zoom24");
  for (const auto& button : buttons) {
    select(button.item);
    clickNow("m7zm24");
    driver.wait(33);
    const engine::Clip socket = at(std::string("m7zm24.") + button.socket);
    EXPECT_TRUE(socket.playing()) << button.socket;
    EXPECT_EQ(at("m7zm24").frame(), 1) << "the panel waits for the socket";
    driver.settle();
    EXPECT_EQ(socket.frame(), socket.frameCount()) << button.socket;
  }
  EXPECT_TRUE(holds("i4_hit") && holds("i5_hit") && holds("i15_hit"));
  EXPECT_EQ(at("m7zm24").frame(), 2);
  EXPECT_TRUE(inventory().stacks().empty());
}

// The garage door has begun to roll up: whether the player walks out meanwhile or the game is dropped and
// continued, the level ends as soon as the studio is shown again.
TEST_F(GlassHouse, AGarageDoorLeftOpeningEndsTheLevelOnReturn) {
  for (const bool dropped : {false, true}) {
    driver.restart();
    driver.tap("btnPlay");
    set({"i4_hit", "i5_hit", "i15_hit", "num31_corrected", "num32_corrected", "num24_corrected"});
    visit().gameMc.gotoAndStop("main7");
    driver.wait(100);
    ASSERT_TRUE(at("door7").playing()) << "the door rolls up";
    ASSERT_TRUE(holds("num25_corrected"));
    if (dropped) {
      driver.restart();
      clickNow("btnContinue");
    } else {
      clickNow("main4");
      driver.settle();
      ASSERT_FALSE(ended()) << "the level waits for the door";
      driver.tap("main7");
    }
    driver.settle();
    EXPECT_TRUE(ended()) << (dropped ? "continued" : "walked out");
  }
}

}  // namespace
