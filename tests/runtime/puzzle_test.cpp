/*
 * Solves and fails puzzles, all built around a clip named lock in the close-up zoom1. enter() adds
 * the clip and its row to whatever scenes and rows a test has set before, then starts the game and
 * opens the close-up; later runs in the same test use play or resume and tap zoom1 again. A row is
 * worked through in order: the puzzle step waits for its solution, and the steps after it open the
 * clip. Many tests first give a right answer without its clue, which must be refused, and then
 * raise the clue and press once more, since an answer is tested on a press and not when a flag
 * changes.
 */
#include "engine/node.h"
#include "in_level.h"

using namespace runtime;

struct Puzzles : InLevel {
  // Puts the clip "lock" into a close-up, and goes there.
  void enter(const std::string& inside, ClipRule rule, int frames = 6) {
    // Added to what the test has put there, so a second call would make a second zoom1 and a
    // second lock.
    scenes["main1"] += thing("zoom1");
    scenes["zoom1"] += clip("lock", frames, inside);
    level.closeUps = {{"main1", {1}}};
    // Goes behind the rows set before the call, which makes lock the puzzle armed last.
    level.clips.push_back(std::move(rule));
    play();
    tap("zoom1");
  }
  std::string faces(const std::string& prefix, int count) const {
    std::string shown;
    for (int number = 1; number <= count; ++number)
      shown += std::to_string(at("lock")[numbered(prefix, number)].frame());
    return shown;
  }
};

// Set right before the clue is seen, the dials open nothing, and each time their clue's mark glints once.
TEST_F(Puzzles, WidgetDialsDoNotWrapAndWaitForTheirClueThenPayAndOpenAfterADelay) {
  enter(
      pieces("N", 2, 3) + "<g q:clip='mark' q:frames='4' q:on='1'/>",
      {"lock", DialLock{{3, 2}, {.flag = "solved", .clues = {"clue"}, .pays = true, .beforeClues = {Flashes{"mark"}}}},
       LastFrame{6}});
  // The third press finds dial 1 on its last face, 3, and leaves it there instead of wrapping to
  // 1.
  tap("N1 N1 N1");
  EXPECT_EQ(at("lock.mark").frame(), 1) << "a wrong setting says nothing";
  tap("N2");
  EXPECT_EQ(faces("N", 2), "32");
  EXPECT_FALSE(holds("solved"));
  EXPECT_TRUE(at("lock.mark").frame() == 4 && !at("lock.mark").playing());
  // The dial cannot turn further, yet the press tests the setting again.
  click("N1");
  EXPECT_TRUE(at("lock.mark").playing()) << "it glints again at each refusal";
  wait(500);
  visit->flags.set("clue");
  click("N1");
  // The opening waits 300 ms after the solve. The flag and the coin come at once, and input stays
  // free until the clip moves.
  wait(290);
  EXPECT_TRUE(holds("solved") && coinsPaid == 1 && at("lock").frame() == 1 && !visit->gameMc.locked());
  wait(20);
  EXPECT_TRUE(visit->gameMc.locked());
  wait(500);
  tap("backbtn zoom1");
  EXPECT_EQ(at("lock").frame(), 6);
}

TEST_F(Puzzles, LabelBoundDialsWrapAndMayOpenWithoutDelay) {
  level.kind = Kind::LabelBound;
  level.lockDelay = 0;
  enter(pieces("a", 2, 2), {"lock", DialLock{{1, 2}, {"solved"}}, LastFrame{}});
  // Both dials stand on 2; the next press wraps a1 to 1, which gives the answer 1 2. With no delay
  // the clip moves before the clock does.
  tap("a1 a2");
  click("a1");
  EXPECT_TRUE(at("lock").playing() && visit->gameMc.locked());
  EXPECT_EQ(audio.started.back(), "cub");
  wait(500);
  EXPECT_FALSE(visit->gameMc.locked());
}

TEST_F(Puzzles, ADistinctDialSkipsShownFacesAndKeepsItsOwnWhenNoneIsFree) {
  enter(pieces("N", 3, 3),
        {"lock", DialLock{.answer = {2, 3, 1}, .opens = {"solved", {"clue"}}, .distinct = true}, LastFrame{6}});
  // From 111, N1 goes to 2 and N2 skips the shown 2 to 3. N3 finds 2 and 3 taken and stays on 1,
  // and so does N1 on 2: 231.
  tap("N1 N2 N3 N1");
  EXPECT_EQ(faces("N", 3), "231");
  visit->flags.set("clue");
  // N3 has no free face and keeps 1, but the press still tests the setting, now with the clue.
  click("N3");
  EXPECT_TRUE(holds("solved"));
}

TEST_F(Puzzles, AWrongPressIsNoFirstPressAndOnePastTheEndIsWrong) {
  enter(pieces("N", 3),
        {"lock", SequenceLock{.buttons = 3, .answer = {1, 2, 3}, .opens = {"solved", {"clue"}}, .glows = true},
         LastFrame{6}});
  tap("N1 N2 N3");
  visit->flags.set("clue");
  // The refused answer stays full, so the first N1 is one press too many and empties it. If that
  // N1 also counted as a first press, the N2 and N3 after it would solve the lock.
  tap("N1 N2 N3 N1 N1 N2 N3");
  EXPECT_FALSE(holds("solved"));
  tap("N1 N2");
  EXPECT_TRUE(at("lock.N2").node()->glow);
  // The answer wants N3 after N1 N2; the wrong press empties the count and puts out the glow of
  // the earlier buttons too.
  tap("N2");
  EXPECT_FALSE(at("lock.N1").node()->glow);
  tap("N1 N2 N3");
  EXPECT_TRUE(holds("solved"));
}

TEST_F(Puzzles, TalliedButtonsCountTheirRightPressesAndAWrongOneEmptiesThemAll) {
  level.kind = Kind::LabelBound;
  enter(pieces("a", 2, 4),
        {"lock", SequenceLock{.buttons = 2, .answer = {1, 1, 2}, .opens = {"solved"}, .tallies = true}, LastFrame{}});
  tap("a1 a1");
  // A button stands one frame past its count of right presses: two make frame 3.
  EXPECT_EQ(faces("a", 2), "31");
  tap("a1");
  EXPECT_EQ(faces("a", 2), "11") << "a third press of the first button is wrong";
  tap("a1 a1 a2");
  EXPECT_TRUE(holds("solved"));
}

TEST_F(Puzzles, OnlyTheLockArmedLastAnswersAndAShorterAnswerIsNeverOverrun) {
  level.kind = Kind::LabelBound;
  scenes["zoom1"] = clip("first", 4, pieces("a", 1, 2));
  level.clips = {{"first", DialLock{{2}, {"first"}}, LastFrame{}}};
  enter(pieces("a", 3), {"lock", SequenceLock{3, {1, 1}, {"last"}}, LastFrame{}});
  // The dial turns to 2, its own right answer, but the lock armed later is the one that listens,
  // so no flag is raised.
  tap("first.a1");
  EXPECT_EQ(at("first.a1").frame(), 2);
  EXPECT_TRUE(visit->flags.raised().empty());
  tap("lock.a1 lock.a1");
  EXPECT_TRUE(holds("last"));
}

TEST_F(Puzzles, ALocksDelayKeepsItsOwnClipWhenAHookArmsAnother) {
  level.kind = Kind::LabelBound;
  scenes["zoom1"] = thing("other", "q:frames='9' q:labels='p1=5'");
  level.clips = {{"other", TapOpen{"opened"}, Rest{4}, DialLock{{2}, {"second"}}, LastFrame{}}};
  enter(pieces("a", 1, 2), {"lock", DialLock{{2}, {"solved"}}, LastFrame{}});
  // The other clip is still on its way to frame 4, where its own dial lock is armed, when a1
  // solves this one. The delayed opening must move lock to 6 and leave other on 4.
  click("other");
  click("a1");
  wait(2000);
  EXPECT_EQ(at("lock").frame(), 6);
  EXPECT_EQ(at("other").frame(), 4);
}

TEST_F(Puzzles, TheJumpAfterASolveFreesInputAndDiesWithItsScene) {
  scenes["zoom1"] = clip("drawer", 60, thing("mc"));
  scenes["main2"] = "";
  level.clips = {{"drawer", Toggle{"open1"}, LastFrame{60}}};
  enter(pieces("N", 1, 2), {"lock", DialLock{{2}, {.flag = "solved", .then = {GoesTo{"main2"}}}}, LastFrame{6}});
  click("N1");
  // Sets the long drawer animation going while the jump is pending. The jump cuts it off, so the
  // lock it put on input has to be lifted as well.
  tap("mc");
  EXPECT_EQ(scene(), "main2");
  EXPECT_FALSE(visit->gameMc.locked());

  play();
  tap("zoom1");
  click("N1");
  // Leaves zoom1 before the jump is due; tap waits long enough for it to happen if it had survived
  // the scene.
  tap("backbtn");
  EXPECT_EQ(scene(), "main1");
}

TEST_F(Puzzles, AKeypadEmptiesOnlyByOverflowOrClear) {
  const std::string keys = pieces("N", 9) + thing("N0") + thing("E") + thing("C") + "<text q:field='txt'/>";
  enter(keys, {"lock", Keypad{"105", {"solved"}}, LastFrame{6}});
  tap("N9 N1 N0");
  EXPECT_EQ(at("lock.txt").text(), "910");
  // A wrong code stays on show until a fourth key, which only empties the field. Were the 5 kept,
  // the keys below would make 510 and not 105.
  tap("N5");
  EXPECT_FALSE(holds("solved"));
  tap("N1 N0 N5");
  EXPECT_TRUE(holds("solved"));

  level.clips = {{"lock", Keypad{.code = "105", .opens = {"solved"}, .hasEnter = true}, LastFrame{6}}};
  // The scenes are already laid out, so only the row is exchanged and the game started again. With
  // an enter key the right code opens nothing until E is pressed.
  play();
  tap("zoom1 N9 C N1 N0 N5");
  EXPECT_FALSE(holds("solved"));
  tap("E");
  EXPECT_TRUE(holds("solved"));
}

TEST_F(Puzzles, SocketsFillInAnyOrderAndASolvedKeypadOnTheLastFrameSimplyStays) {
  level.rules = {{.scene = "zoom1",
                  .target = "lock",
                  .items = {2, 3},
                  .flag = "obj_hit#",
                  .then = {FillsSocket{}, If{flagRun("obj_hit", 2, 3), {After{100, {JumpsTo{2}}}}}}}};
  scenes["main1"] = thing("object2") + thing("object3");
  enter(thing("hit1", "q:on='1'") + thing("s2") + thing("s3") + thing("N1", "q:on='2'") + "<text q:field='txt'/>",
        {"lock", Sockets{2, 3}, LastFrame{2}, Keypad{"1", {.flag = "solved", .then = {GoesTo{"main1"}}}}}, 2);
  // Item 3 goes in before item 2 and is still in its socket after the scene has been left and
  // shown again.
  tap("backbtn object2 object3 zoom1 pos2 hit1 backbtn zoom1");
  EXPECT_TRUE(at("lock.s3").visible() && !at("lock.s2").visible());
  // The second item completes obj_hit2 and obj_hit3; 100 ms later the clip jumps to frame 2, where
  // N1 appears and the keypad is armed.
  tap("pos1 hit1");
  click("N1");
  // The game is dropped while the move to main1 is still pending. The resumed one stays in zoom1
  // with the clip on its last frame.
  wait(100);
  resume();
  EXPECT_EQ(scene(), "zoom1");
  EXPECT_EQ(at("lock").frame(), 2);
}

TEST_F(Puzzles, AToggleShutsAtOnceACoverAnswersOnceAndAClueStaysOpen) {
  scenes["zoom1"] = clip("cover", 5, thing("mc")) + clip("clue", 5, thing("mc"));
  level.clips = {{"cover", Toggle{.flag = "open2", .needs = {"seen"}, .shuts = false}, Rest{2}, LastFrame{5}},
                 {"clue", ClueSource{"seen"}, LastFrame{5}}};
  enter(thing("mc"), {"lock", Toggle{"open1"}, LastFrame{6}});
  tap("lock.mc");
  // Checked without any wait: shutting plays nothing back and lowers the flag at once.
  click("lock.mc");
  EXPECT_TRUE(at("lock").frame() == 1 && !holds("open1"));
  tap("cover.mc");
  EXPECT_FALSE(holds("open2"));
  // The second tap on the clue does not close it. The cover opens now that seen is raised, and its
  // second tap changes nothing because shuts is off.
  tap("clue.mc clue.mc cover.mc cover.mc");
  EXPECT_TRUE(holds("open2") && at("cover").frame() == 2 && at("clue").frame() == 5);
}

TEST_F(Puzzles, ATapOnAnyClickOpenClipOpensTheOneArmedLast) {
  level.kind = Kind::LabelBound;
  scenes["zoom1"] = thing("first", "q:frames='4' q:labels='p1=2'");
  level.clips = {{"first", ClickOpen{"first"}, LastFrame{}}};
  enter("", {"lock", ClickOpen{"last"}, LastFrame{}});
  // The taps land on the clip first but raise the flag of lock. The second finds nothing left to
  // open and must not leave input locked.
  tap("first first");
  EXPECT_EQ(visit->flags.raised(), std::set<std::string>{"last"});
  EXPECT_FALSE(visit->gameMc.locked());
}

TEST_F(Puzzles, OnlyNeighbouringTilesChangePlacesAndTheChosenOneIsMarked) {
  enter(pieces("N", 3), {"lock", TileSwap{{3, 1, 0}, chainOf(3), {"solved"}}, LastFrame{6}});
  const engine::Point second = at("lock.N2").position();
  // A second tap does not let go of the tile here.
  tap("N1 N1");
  EXPECT_TRUE(at("lock.N1").node()->glow);
  // N3 is two places from N1, so nothing moves until N2 is tapped.
  tap("N3 N1 N2");
  EXPECT_FALSE(at("lock.N1").node()->glow);
  EXPECT_EQ(at("lock.N1").position(), second);
  // N1 now stands in the second place, beside N3. Neighbours go by place and not by number, so
  // these two may change, leaving N2, N3, N1 in order.
  tap("N3 N1");
  EXPECT_TRUE(holds("solved"));
}

TEST_F(Puzzles, CellsOfARingExchangeFaces) {
  enter(pieces("N", 4, 4), {"lock", FaceSwap{{4, 2, 3, 1}, ringOf(4), {"solved"}}, LastFrame{6}});
  // Opposite cells of the ring do not exchange; 1 and 4 below do, because the ring closes.
  tap("N1 N3");
  EXPECT_EQ(faces("N", 4), "1234");
  tap("N1 N4");
  EXPECT_TRUE(holds("solved"));
}

TEST_F(Puzzles, CellsMayStartOnFacesOfTheirOwnAndStartAgainAtEachShowing) {
  enter(pieces("i", 4, 4), {"lock",
                            FaceSwap{.answer = {1, 2, 3, 4},
                                     .neighbours = allPairsOf(4),
                                     .opens = {"solved"},
                                     .start = {2, 4, 1, 3},
                                     .prefix = "i"},
                            LastFrame{6}});
  EXPECT_EQ(faces("i", 4), "2413");
  tap("i1 i3");
  EXPECT_EQ(faces("i", 4), "1423");
  tap("backbtn zoom1");
  EXPECT_EQ(faces("i", 4), "2413");
  // From 2413: i1 with i3 gives 1423, i2 with i3 gives 1243, and i3 with i4 gives 1234.
  tap("i1 i3 i2 i3 i3 i4");
  EXPECT_TRUE(holds("solved"));
}

// A sliding exchange: the pair glide past each other with input locked, and only when both have arrived do they
// stand on their own places again with their faces traded.
TEST_F(Puzzles, SlidingTilesTradeFacesOnlyWhenBothHaveArrivedAndASecondTapLetsAChoiceGo) {
  level.kind = Kind::LabelBound;
  const engine::Glow red{.color = 0xff0000, .blur = 25};
  enter(pieces("q", 3, 3), {"lock",
                            FaceSwap{.answer = {1, 2, 3},
                                     .neighbours = allPairsOf(3),
                                     .opens = {"solved", {"clue"}},
                                     .start = {3, 1, 2},
                                     .prefix = "q",
                                     .slides = Slide{red},
                                     .log = {.letGo = "let go", .solved = "solved"}},
                            LastFrame{}});
  const engine::Point firstHome = at("lock.q1").position();
  tap("q1 q1");
  EXPECT_FALSE(at("lock.q1").node()->glow);
  EXPECT_EQ(system.console, std::vector<std::string>{"let go"});
  click("q1");
  click("q3");
  // Halfway through a slide of 500 ms: the tiles have left their places but still carry their old
  // faces. The second wait passes the end.
  wait(250);
  EXPECT_TRUE(visit->gameMc.locked());
  EXPECT_EQ(at("lock.q1").node()->glow, red);
  EXPECT_NE(at("lock.q1").position(), firstHome);
  EXPECT_EQ(faces("q", 3), "312");
  wait(260);
  EXPECT_EQ(at("lock.q1").position(), firstHome);
  EXPECT_EQ(faces("q", 3), "213");
  EXPECT_FALSE(visit->gameMc.locked() || at("lock.q3").node()->glow);
  tap("q1 q2");
  EXPECT_EQ(faces("q", 3), "123");
  EXPECT_FALSE(holds("solved"));
  visit->flags.set("clue");
  // The faces are already right, and only an exchange tests them, so one pair is traded there and
  // back: 123, 132, 123.
  tap("q3 q2 q2 q3");
  EXPECT_TRUE(holds("solved"));
  EXPECT_EQ(system.console.back(), "solved");
}

// Six cells in two rows, `1 2 3` over `4 6 5`, the gap on face 6.
TEST_F(Puzzles, ATileBesideTheGapSlidesIntoItAndNoOtherMoves) {
  level.kind = Kind::LabelBound;
  // The lower row runs q4, q6, q5, so q6 lies under q2 and q5 under q3.
  const Neighbours grid{{1, 2}, {2, 3}, {1, 4}, {2, 6}, {3, 5}, {4, 6}, {5, 6}};
  enter(pieces("q", 6, 6), {"lock",
                            SlidingPuzzle{.answer = {1, 2, 3, 4, 5, 6},
                                          .neighbours = grid,
                                          .opens = {.flag = "solved", .delay = 0},
                                          .start = {5, 6, 4, 2, 3, 1},
                                          .gap = 6,
                                          .slide = {{.color = 0xffffff, .blur = 25}},
                                          .prefix = "q",
                                          .log = {.armed = "armed",
                                                  .tapped = "tap",
                                                  .tested = "test",
                                                  .solved = "done",
                                                  .moving = "from ",
                                                  .intoGap = "to "}},
                            LastFrame{}});
  // Face 6, the gap, starts on q2. A tap on the gap itself moves nothing, nor do q4 and q5, which
  // do not touch it.
  tap("q2 q4 q5");
  EXPECT_EQ(faces("q", 6), "564231");
  // q1 touches the gap: 5 moves to q2 and the gap to q1.
  click("q1");
  wait(250);
  EXPECT_TRUE(visit->gameMc.locked() && at("lock.q1").node()->glow);
  wait(260);
  EXPECT_EQ(faces("q", 6), "654231");
  EXPECT_EQ(system.console, (std::vector<std::string>{"armed", "tap", "tap", "tap", "tap", "from 5", "to 6", "test"}));
  tap("backbtn zoom1");
  EXPECT_EQ(faces("q", 6), "564231");
  // Each tap moves the gap to the tapped cell: 654231, 254631, 254136, 264135, 246135, 243165,
  // 243156, 263154, 623154, 123654. One more move, to q6, puts every face in place.
  tap("q1 q4 q6 q2 q3 q5 q6 q2 q1 q4");
  EXPECT_FALSE(holds("solved"));
  EXPECT_EQ(faces("q", 6), "123654");
  tap("q6");
  EXPECT_TRUE(holds("solved"));
  EXPECT_EQ(system.console.back(), "done");
}

// In the room the clip is a thing of its own; the close-up's row, and its move back to the room, are the close-up's.
TEST_F(Puzzles, ARowHeldToOneSceneLeavesItsNamesakesAloneAndAOnceStepRunsOnce) {
  level.kind = Kind::LabelBound;
  scenes["main1"] += thing("lock", "q:frames='6'");
  // Gives the close-up's clip an area of its own that can be tapped.
  enter("<g q:area='300 300 48 48'/>",
        {"lock", OnlyIn{"zoom1"}, TapOpen{"opened"}, LastFrame{}, Once{"left", {GoesTo{"main1"}}}});
  tap("lock");
  EXPECT_EQ(scene(), "main1");
  EXPECT_TRUE(holds("opened") && holds("left"));
  // This is the clip of main1, which the row does not govern: it stays on frame 1 though opened is
  // raised.
  tap("lock");
  EXPECT_EQ(at("lock").frame(), 1);
  // The clip comes back already open, but left is raised, so its last step does not send the
  // player out again.
  tap("zoom1");
  EXPECT_EQ(scene(), "zoom1");
  EXPECT_EQ(scene(), "zoom1");
  EXPECT_EQ(at("lock").frame(), 6);
}

TEST_F(Puzzles, AWrongPairOfMemoryTilesTurnsBackWhileInputWaits) {
  enter(pieces("N", 4, 3), {"lock", MemoryGame{{2, 3, 3, 2}, {"solved"}}, LastFrame{6}});
  tap("N1");
  // Frame 1 is the back of a tile. Faces 2 and 3 differ, so both tiles stay up for a moment and a
  // third tap is refused until they have turned back.
  click("N2");
  EXPECT_EQ(faces("N", 4), "2311");
  EXPECT_FALSE(click("N3"));
  wait(500);
  EXPECT_EQ(faces("N", 4), "1111");
  // The second tap on N1 is no pair with itself; N4 still matches it.
  tap("N1 N1 N4 N2 N3");
  EXPECT_TRUE(holds("solved"));
}

TEST_F(Puzzles, ARotaryDialPlaysFromStopToStopAndRoundToItsStart) {
  enter(pieces("N", 2, 21), {"lock", RotaryLock{{10, 5}, {"solved"}}, LastFrame{6}});
  // One tap takes a dial from 1 to 5, two to 10, and the fifth brings it round to 1.
  tap("N1 N1 N1 N1 N1 N2");
  EXPECT_EQ(faces("N", 2), "15");
  tap("N1 N1");
  EXPECT_TRUE(holds("solved"));
}

TEST_F(Puzzles, APeekPlaysOnceRoundWithInputFreeSoWhatItShowsCanBeTaken) {
  enter(thing("mc") + thing("object21", "q:on='2-30'"), {"lock", Peek{}}, 30);
  ASSERT_TRUE(click("lock.mc"));
  wait(100);
  const int shown = at("lock").frame();
  EXPECT_GT(shown, 1);
  // A tap during the round is taken but does not start it over.
  ASSERT_TRUE(click("lock.mc"));
  EXPECT_EQ(at("lock").frame(), shown);
  // object21 exists only from frame 2 on, so it has to be taken while the clip runs; the round
  // ends at frame 1 and the pickup still lands.
  ASSERT_TRUE(click("lock.object21"));
  wait(2000);
  EXPECT_TRUE(holds("obj_taken21"));
  EXPECT_EQ(at("lock").frame(), 1);
  EXPECT_FALSE(at("lock").playing());
}

// Button k turns dial k, which takes no tap itself; the dials stop at their last face, and the solve disarms the
// buttons.
TEST_F(Puzzles, StepButtonsTurnTheDialsBesideThemWhichStopAtTheirLastFace) {
  enter(pieces("N", 2) + pieces("M", 2, 3),
        {"lock", DialLock{.answer = {3, 2}, .opens = {"solved", {"clue"}}, .dials = "M"}, LastFrame{6}});
  // Four presses leave the first dial on its last face, 3, and one puts the second on 2. That is
  // the answer, refused for want of the clue.
  tap("M1 N1 N1 N1 N1 N2");
  EXPECT_EQ(faces("M", 2), "32");
  EXPECT_EQ(faces("N", 2), "11");
  EXPECT_FALSE(holds("solved"));
  visit->flags.set("clue");
  // N2 turns its dial past the answer to 3, where it stops, so the raised clue opens nothing.
  tap("N2 N2 backbtn zoom1");
  EXPECT_EQ(faces("M", 2), "11") << "the dials start afresh at each showing";
  tap("N1 N1 N1");
  click("N2");
  EXPECT_TRUE(holds("solved"));
  click("N2");
  EXPECT_EQ(faces("M", 2), "32") << "a solved lock's buttons turn nothing";
}

// The indicator follows every press, right or wrong; a wrong one still starts the count again.
TEST_F(Puzzles, ASequenceIndicatorShowsTheLastButtonPressedRightOrWrong) {
  enter(pieces("N", 3) + thing("bird", "q:frames='4'"),
        {"lock", SequenceLock{.buttons = 3, .answer = {2, 3, 1}, .opens = {"solved"}, .indicator = "bird"},
         LastFrame{6}});
  EXPECT_EQ(at("lock.bird").frame(), 1);
  // The indicator shows the button's number plus one. N1 is wrong as second press and still moves
  // it to 2.
  tap("N2 N1");
  EXPECT_EQ(at("lock.bird").frame(), 2);
  tap("N2 N3");
  EXPECT_EQ(at("lock.bird").frame(), 4);
  // Completes 2, 3, 1, counted from the N2 after the wrong press.
  tap("N1");
  EXPECT_TRUE(holds("solved"));
}

// Buttons worked with a tool: without it selected a press does nothing, not even the cue. Each press plays its button
// down and back, and one still moving takes no press, so it neither counts nor spoils the count.
TEST_F(Puzzles, ButtonsForAToolCountOnlyWhileItIsSelectedAndSpringBackBeforeTheNextPress) {
  // Laid out by hand, because enter() starts with play, which would erase the stacks saved below.
  scenes["main1"] = thing("zoom1");
  scenes["zoom1"] = clip("lock", 6, pieces("N", 3, 4));
  level.closeUps = {{"main1", {1}}};
  level.clips = {
      {"lock",
       SequenceLock{
           .buttons = 3, .answer = {2, 3}, .opens = {.flag = "solved", .removes = 5}, .tool = 5, .springs = true},
       LastFrame{6}}};
  saveCarrying({{4, 1}, {5, 1}});
  resume();
  tap("zoom1");
  audio.started.clear();
  // First with nothing selected, then with item 4, which is not the tool.
  tap("N2 pos1 N2");
  EXPECT_TRUE(audio.started.empty());
  EXPECT_EQ(at("lock.N2").frame(), 1);

  tap("pos2");
  audio.started.clear();
  click("N2");
  EXPECT_TRUE(at("lock.N2").playing());
  // Comes while the button is moving. Counted, it would be a wrong second press and N3 below could
  // not finish the answer 2, 3.
  click("N2");
  wait(500);
  EXPECT_TRUE(at("lock.N2").frame() == 1 && !at("lock.N2").playing()) << "the button is back up";
  EXPECT_EQ(audio.started, std::vector<std::string>{"but2"});
  click("N3");
  EXPECT_TRUE(holds("solved"));
  // The solve has removed the tool, item 5.
  EXPECT_EQ(carried(), "4x1");
}
