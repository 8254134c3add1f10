// The guarded gallery's own traps, each played as a player would meet it.

#include "in_play.h"

namespace {

enum { Stone = 2, Envelop, Stick, AccessCard, Plier, ScrewDriver, Key, Knife };

struct Gallery : InPlay {
  // In the entrance hall of a new game.
  Gallery() : InPlay(16) { newGame(); }

  void newGame() {
    driver.restart();
    driver.tap("play_btn");
    driver.settle();
  }
  // Taps each in turn, letting what each starts finish.
  void tapAll(const std::vector<std::string>& paths) {
    for (const auto& path : paths) driver.tap(path);
  }
  // The taps that turn each dial of a lock on from face 1 to its face.
  static std::vector<std::string> dialTaps(const std::string& lock, const std::vector<int>& faces) {
    std::vector<std::string> taps;
    for (int dial = 1; dial <= std::ssize(faces); ++dial)
      for (int face = 1; face < faces[dial - 1]; ++face) taps.push_back(lock + ".N" + std::to_string(dial));
    return taps;
  }
  static std::vector<std::string> keys(const std::string& digits) {
    std::vector<std::string> taps;
    for (char digit : digits) taps.push_back(std::string("keypad.N") + digit);
    return taps;
  }
  void setAll(const std::vector<std::string>& flags) {
    for (const std::string& flag : flags) visit().flags.set(flag);
  }
  bool atEnd(const std::string& path) const { return at(path).frame() == at(path).frameCount(); }
  bool ended() const { return !driver.visit() || scene() == "end"; }
};

// The ring's swaps, each a tap on one tile and one on its neighbour, from faces 1 to 8 to the flap's order.
const std::vector<std::string> ringSwaps{"ring.N1", "ring.N2", "ring.N2", "ring.N3", "ring.N1", "ring.N2",
                                         "ring.N4", "ring.N5", "ring.N7", "ring.N8", "ring.N6", "ring.N7",
                                         "ring.N8", "ring.N1", "ring.N1", "ring.N2", "ring.N7", "ring.N8",
                                         "ring.N6", "ring.N7", "ring.N8", "ring.N1", "ring.N7", "ring.N8"};

// The key case's middle dial is right on its first face. Turned once, it cannot come back: it stops at its last face,
// however often it is tapped, and only a fresh visit sets every dial back to its first face.
TEST_F(Gallery, ADialTurnedPastItsFaceStaysThereUntilTheNextVisit) {
  set({"Clue7_saw"});
  show("main7");
  driver.tap("zoom20");
  const engine::Clip middle = at("dial3.N2");
  for (int tap = 0; tap <= middle.frameCount(); ++tap) driver.tap("dial3.N2");
  EXPECT_EQ(middle.frame(), middle.frameCount());
  tapAll(dialTaps("dial3", {2, 1, 5}));
  EXPECT_FALSE(holds("puzzlesolved7"));

  tapAll({"backbtn", "zoom20"});
  for (int dial = 1; dial <= 3; ++dial) EXPECT_EQ(at("dial3.N" + std::to_string(dial)).frame(), 1) << dial;
  tapAll(dialTaps("dial3", {2, 1, 5}));
  EXPECT_TRUE(holds("puzzlesolved7"));
  EXPECT_EQ(scene(), "main7");
  EXPECT_TRUE(atEnd("keyCase")) << "the key case stands open";
}

// The keypad takes the code only as the first six digits on an empty display: a seventh empties it and is itself
// dropped. Before the round sheet has been seen, the code opens nothing.
TEST_F(Gallery, TheKeypadTakesTheCodeOnlyOnAnEmptyDisplayAndOnceTheRoundSheetIsSeen) {
  show("zoom9");
  tapAll(keys("344156"));
  EXPECT_EQ(at("keypad.txt").text(), "344156");
  EXPECT_FALSE(holds("puzzlesolved6"));
  tapAll(keys("3"));
  EXPECT_EQ(at("keypad.txt").text(), "") << "the seventh digit empties the display";

  set({"Clue6_saw"});
  tapAll(keys("9344156"));
  EXPECT_FALSE(holds("puzzlesolved6"));
  EXPECT_EQ(at("keypad.txt").text(), "");
  tapAll(keys("344156"));
  EXPECT_TRUE(holds("puzzlesolved6"));
  EXPECT_EQ(scene(), "main3");
  EXPECT_TRUE(atEnd("door4")) << "the workshop door stands open";
}

// The alarm box's pins are pressed with the pliers: with nothing or another thing selected a press does nothing. With
// the Plier, a wrong first press only starts the count again; the solving press takes the Plier at once, and half a
// second later the player stands in the diamond hall with the beams out.
TEST_F(Gallery, TheAlarmBoxsPinsAnswerOnlyToThePlier) {
  give(ScrewDriver);
  give(Key);
  give(Plier);
  set({"Clue5_saw"});
  show("zoom15");
  use(ScrewDriver, "box.hit1");
  ASSERT_EQ(at("box").frame(), 25) << "the cover is off";
  const std::vector<std::string> answer{"box.N2", "box.N6", "box.N4", "box.N5"};
  tapAll(answer);
  select(Key);
  tapAll(answer);
  EXPECT_FALSE(holds("puzzlesolved5"));
  for (int pin = 1; pin <= 6; ++pin) EXPECT_EQ(at("box.N" + std::to_string(pin)).frame(), 1) << pin;

  select(Plier);
  tapAll({"box.N1", "box.N2", "box.N6", "box.N4"});
  EXPECT_FALSE(holds("puzzlesolved5"));
  clickNow("box.N5");
  EXPECT_TRUE(holds("puzzlesolved5"));
  EXPECT_EQ(count(Plier), 0) << "the Plier goes with the solving press";
  driver.wait(400);
  EXPECT_EQ(scene(), "zoom15");
  driver.wait(200);
  EXPECT_EQ(scene(), "main6");
  EXPECT_TRUE(atEnd("door5")) << "the beams are out";
}

// The locks that send the player on, and the two that open in place, solved and then left at once for another room:
// the lock's delayed step dies with its close-up, so the player stays where they went, with input free, and the lock
// shows itself solved on the next visit. Nothing else in these close-ups could hold input meanwhile: once solved,
// only the back tab is left to tap.
TEST_F(Gallery, ALockLeftDuringItsDelayLeavesThePlayerWhereTheyWentWithInputFree) {
  const struct {
    const char* closeUp;
    std::vector<std::string> flags;
    std::vector<std::string> taps;
    const char* lock;
    const char* solved;
    const char* elsewhere;  // A room that the room of the close-up leads to.
  } cases[] = {
      {"zoom9", {"Clue6_saw"}, keys("344156"), "keypad", "puzzlesolved6", "main2"},
      {"zoom20", {"Clue7_saw"}, dialTaps("dial3", {2, 1, 5}), "dial3", "puzzlesolved7", "main4"},
      {"zoom14", {"Clue1_saw"}, ringSwaps, "ring", "puzzlesolved1", "main4"},
      {"zoom13", {"Clue4_saw"}, dialTaps("dial8", {5, 3, 7, 5, 3, 1, 1, 3}), "dial8", "puzzlesolved4", "main6"},
      {"zoom7", {"Clue3_saw"}, dialTaps("dial4", {5, 6, 2, 3}), "dial4", "puzzlesolved3", "main1"},
      {"zoom11", {"Clue2_saw"}, dialTaps("rotary", {4, 3, 5, 2}), "rotary", "puzzlesolved2", "main3"},
      {"zoom15", {"Clue5_saw", "obj_hit7"}, {"box.N2", "box.N6", "box.N4", "box.N5"}, "box", "puzzlesolved5", "main4"},
  };
  for (const auto& each : cases) {
    newGame();
    give(Plier);
    give(Envelop);
    setAll(each.flags);
    show(each.closeUp);
    select(Plier);
    tapAll({each.taps.begin(), each.taps.end() - 1});
    clickNow(each.taps.back());
    driver.wait(200);
    ASSERT_TRUE(holds(each.solved)) << each.closeUp;
    for (const engine::Target& target : driver.targets()) {
      const std::string name = target.clip.name();
      EXPECT_TRUE(name == "backbtn" || target.at->x >= 728 || name.starts_with("pos"))
          << name << " can be tapped in the solved " << each.closeUp;
    }
    const std::string room = visit().level.backTarget(each.closeUp);
    clickNow("backbtn");
    ASSERT_EQ(scene(), room);
    clickNow(each.elsewhere);
    driver.wait(800);
    EXPECT_EQ(scene(), each.elsewhere) << each.closeUp;
    EXPECT_FALSE(visit().gameMc.locked()) << each.closeUp;
    show(each.closeUp);
    EXPECT_TRUE(atEnd(each.lock)) << each.closeUp;
  }
}

// The safe's dials turn from mark to mark and round to the start, where the fifth tap leaves a dial and no test runs.
// Set before the letter has been read, they open nothing; once it is read, a fresh visit has them all at the start,
// and the safe opens at the last dial's stop, keeping the envelope.
TEST_F(Gallery, TheSafeWaitsForTheLetterAndKeepsTheEnvelope) {
  give(Envelop);
  give(Knife);
  show("zoom11");
  tapAll(dialTaps("rotary", {4, 3, 5, 2}));
  EXPECT_FALSE(holds("puzzlesolved2"));

  select(Envelop);
  ASSERT_EQ(scene(), "iner1");
  use(Knife, "cov.hit1");
  EXPECT_TRUE(holds("Clue2_saw")) << "the letter is out";
  driver.tap("closeBtn");
  ASSERT_EQ(scene(), "zoom11");
  for (int dial = 1; dial <= 4; ++dial) EXPECT_EQ(at("rotary.N" + std::to_string(dial)).frame(), 1) << dial;

  tapAll(std::vector<std::string>(5, "rotary.N1"));
  EXPECT_EQ(at("rotary.N1").frame(), 1) << "five marks take the dial round";
  tapAll({"rotary.N1", "rotary.N1", "rotary.N1", "rotary.N2", "rotary.N2", "rotary.N3", "rotary.N3", "rotary.N3",
          "rotary.N3"});
  EXPECT_FALSE(holds("puzzlesolved2"));
  clickNow("rotary.N4");
  driver.wait(200);
  EXPECT_TRUE(holds("puzzlesolved2"));
  EXPECT_EQ(inventory().getspace(Envelop), 0) << "the safe keeps the envelope";
  driver.settle();
  EXPECT_TRUE(atEnd("rotary"));
  driver.tap("object6");
  EXPECT_EQ(count(Plier), 1);
}

// The door to the back corridor: while the vault lid is shut its lamp flashes and goes out again by itself, whether the
// beams are out or not; with the lid open it leads on once the beams are out, and not before. The staff door at the
// end of the corridor does nothing until its lock is open.
TEST_F(Gallery, TheCorridorDoorWantsTheLidOpenAndTheBeamsOutAndTheStaffDoorItsLock) {
  const struct {
    std::vector<std::string> flags;
    bool flashes;
    const char* leadsTo;
  } cases[] = {{{}, true, "main6"},
               {{"puzzlesolved5"}, true, "main6"},
               {{"puzzlesolved1", "open2"}, false, "main6"},
               {{"puzzlesolved1", "open2", "puzzlesolved5"}, false, "main5"}};
  for (const auto& each : cases) {
    newGame();
    setAll(each.flags);
    show("main6");
    const auto way = driver.reaches("door5.main5");
    const auto door = driver.reaches("door5.mc");
    ASSERT_TRUE(way || door) << each.leadsTo;
    EXPECT_EQ(way.has_value(), std::string(each.leadsTo) == "main5") << "the way through stands open";
    driver.click(way ? *way : *door);
    driver.wait(33);
    EXPECT_EQ(at("door5.tx").playing(), each.flashes) << each.leadsTo;
    driver.settle();
    EXPECT_EQ(scene(), each.leadsTo);
    if (scene() == "main6") {
      EXPECT_TRUE(at("door5.tx").frame() == 1 && !at("door5.tx").playing());
    }
  }

  driver.tap("door.mc");
  EXPECT_EQ(at("door").frame(), 1);
  set({"puzzlesolved4"});
  driver.tap("door.mc");
  EXPECT_TRUE(ended());
}

}  // namespace
