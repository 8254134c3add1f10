/*
 * Follows what the player carries from pickup and flight through selection to use. A test lays out
 * tap areas and table rows, starts with play or, when it needs something in hand, with
 * saveCarrying and resume, then taps and checks the stacks, slots and flags. A click leaves the
 * clock standing, so the middle of a flight or animation can be looked at, while tap lets 2000 ms
 * pass. When a stack is used up the later ones move forward, so an item may answer to another pos
 * later in the same test.
 */
#include "in_level.h"

using namespace runtime;
using Items = InLevel;

TEST_F(Items, AliasesStackAndCountsShowByTheItemsKind) {
  scenes["main1"] = thing("object2") + thing("object3") + thing("object12") + thing("object13");
  level.items = {{.id = 2, .name = "Fuse", .counted = true}};
  level.aliases = {{12, 2}, {13, 3}};
  play();
  tap("object2 object3");
  // Item 2 is counted and shows its 1; item 3 is not, and shows a number only from the second
  // piece on.
  EXPECT_EQ(at("inv_mc.pos1.txt").text() + "," + at("inv_mc.pos2.txt").text(), "1,");
  tap("object12 object13");
  EXPECT_EQ(at("inv_mc.pos1.txt").text() + "," + at("inv_mc.pos2.txt").text(), "2,2");
  // The flag carries the number of the pickup, 12, and not that of the item it stands for, or
  // taking object2 would also take object12 away.
  EXPECT_TRUE(holds("obj_taken12"));

  // Inside pos1, whose area starts at 740 0. The name is placed 200 left of the pointer and 50
  // above it: 760 - 200 = 560 and 30 - 50 = -20.
  stage->pointer().moveTo(engine::Point{760, 30});
  EXPECT_EQ(at("name_txt.txt").text(), "Fuse");
  EXPECT_EQ(at("name_txt").position(), (engine::Point{560, -20}));
  stage->pointer().moveTo(engine::Point{400, 400});
  EXPECT_FALSE(at("name_txt").visible());
}

TEST_F(Items, ALandingStoresFlagRecordAndMarkTogetherAndNothingBefore) {
  scenes["main1"] = thing("object7");
  play();
  // Drops what play() has committed, so that the count below is of the landing alone.
  saves.transactions.clear();
  click("object7");
  // The flight takes 500 ms, and the two waits end just before and just after it. Were the flag
  // stored at the click, a game dropped in between would lose the item.
  wait(499);
  EXPECT_TRUE(saves.transactions.empty());
  wait(2);
  ASSERT_EQ(saves.transactions.size(), 1U);
  EXPECT_EQ(saved()["inv1"], engine::Value(engine::List{true, 1.0, 7.0, 1.0}));
  EXPECT_TRUE(saved().contains("obj_taken7") && saved().contains("saved"));
}

TEST_F(Items, AnAnimationThatEndsDuringAFlightLetsNoSecondPickupInAndMayCompactTheSlots) {
  level.kind = Kind::LabelBound;
  scenes["main1"] = thing("obj1") + thing("box", "q:frames='6'", "<g q:clip='mc' q:on='6' q:area='0 100 48 48'/>");
  level.scenes = {{"main1", {Reveals{4, "doll_taken", "obj1"}}}};
  level.clips = {{"box", TapOpen{"opened"}, LastFrame{}, Removes{2}, Reveals{5, "knife_taken"}}};
  saveCarrying({{2, 1}, {3, 1}});
  resume();
  click("box");
  // The flight of item 4 starts while the box is still opening. The box ends during it and removes
  // item 2, so item 3 moves to slot 1 and item 4 lands behind it in a list one shorter than at the
  // click.
  click("obj1");
  wait(300);
  EXPECT_EQ(at("box").frame(), 6);
  // The box has stopped, but the flight still keeps taps out; a second pickup can start only after
  // the landing.
  EXPECT_FALSE(click("mc"));
  wait(300);
  tap("mc");
  EXPECT_EQ(carried(), "3x1 4x1 5x1");
}

TEST_F(Items, ATakenPickupNeverComesBackOnAnyFrame) {
  scenes["main1"] = clip("peek", 20, thing("mc") + thing("object2", "q:on='2-20'"));
  level.clips = {{"peek", ClueSource{}}};
  play();
  // No wait here: peek has to be in the middle of its round, where object2 is on its frames.
  click("mc");
  tap("object2");
  EXPECT_EQ(at("peek").frame(), 1);
  // The second round enters the frames of object2 again, which must not bring it back.
  click("mc");
  EXPECT_FALSE(click("object2"));
  EXPECT_EQ(carried(), "2x1");
}

TEST_F(Items, PagesTurnOnlyTowardsItemsAndAFullInventoryLeavesAPickupWhereItIs) {
  scenes["main1"] = thing("object6") + thing("object29");
  saveCarrying({{2, 1}, {3, 1}, {4, 1}, {5, 1}});
  resume();
  // The column shows four slots of 60 in its 240 units. With four stacks the first downbtn has
  // nowhere to go and pos1 still answers; object6 fills slot 5, one downbtn reaches it and the
  // next does nothing.
  tap("downbtn pos1 object6 downbtn downbtn pos5");
  EXPECT_FALSE(click("pos1"));
  tap("upbtn upbtn pos1");

  std::vector<Stack> full;
  for (int id = 2; id < 22; ++id) full.push_back({id, 1});
  saveCarrying(full);
  resume();
  // Twenty stacks fill all slots, so both taps on object29 leave it where it is. Five pages need
  // four turns; the fifth downbtn must not turn past pos20.
  tap("object29 object29 downbtn downbtn downbtn downbtn downbtn pos20");
  EXPECT_FALSE(holds("obj_taken29"));
}

TEST_F(Items, ARuleFiresOnlyForItsItemZoneFrameAndCount) {
  scenes["main1"] = clip("glass", 9, thing("hit1")) + clip("door", 5, thing("hit2")) + thing("object4");
  level.clips = {{"glass", UseTarget{"wet"}, Rest{5}, UseTarget{"wiped"}, LastFrame{9}},
                 {"door", UseTarget{"open", "hit2"}, LastFrame{5}}};
  level.rules = {{.scene = "main1", .target = "glass", .items = {2}, .flag = "wet", .zone = "hit1"},
                 {.scene = "main1", .target = "glass", .items = {3}, .flag = "wiped", .frame = 5},
                 {.scene = "main1", .target = "door", .items = {4}, .flag = "open", .count = 2}};
  saveCarrying({{2, 2}, {3, 1}, {4, 1}});
  resume();
  // In turn: nothing selected; item 3 while the glass is on frame 1 and not 5; a single item 4
  // where the door wants two; item 2 selected and let go again; item 2 dropped by a tap on the
  // empty pos4; and item 2 on the door, which does not take it.
  tap("hit1 pos2 hit1 pos3 hit2 pos1 pos1 hit1 pos1 pos4 hit1 pos1 hit2");
  EXPECT_TRUE(visit->flags.raised().empty());
  EXPECT_EQ(at("inv_mc.pos1.b").frame(), 2) << "a miss keeps the selection";

  click("hit1");
  EXPECT_TRUE(visit->gameMc.locked());
  EXPECT_EQ(audio.started.back(), "fit");
  EXPECT_EQ(visit->inventory.selectedSlot(), 0);
  // Commits the use while the glass is still moving. The resume after it must show the glass at
  // its rest on frame 5, not where the animation was.
  wait(0);
  resume();
  EXPECT_EQ(at("glass").frame(), 5);
  // Item 3 is spent first, which moves item 4 to slot 2; object4 then makes that stack the two the
  // door asks for. One of the two items 2 went into the glass, so one is left.
  tap("pos2 hit2 object4 pos2 hit2");
  EXPECT_EQ(carried(), "2x1");
  EXPECT_TRUE(holds("wiped") && holds("open"));
}

TEST_F(Items, AKeptToolStaysUntilAHookPutsItBackAndARuleMayLockInput) {
  level.kind = Kind::LabelBound;
  scenes["main1"] = thing("rope", "q:frames='9'");
  // PutsBack stands after LastFrame and so runs when the animation is over; until then the tool
  // stays selected.
  level.clips = {{"rope", UseTarget{"cut"}, LastFrame{}, PutsBack{2}}};
  level.rules = {
      {.scene = "main1", .target = "rope", .items = {2}, .flag = "cut", .keepsItem = true, .locksInput = true}};
  saveCarrying({{2, 1}});
  resume();
  tap("pos1");
  click("rope");
  EXPECT_TRUE(visit->gameMc.locked() && visit->inventory.selectedSlot() == 1);
  wait(1000);
  EXPECT_TRUE(!visit->gameMc.locked() && visit->inventory.selectedSlot() == 0);
  EXPECT_EQ(carried(), "2x1");
}

// A scale weighs what is put on it as often as it is put there: the item stays selected while it works and comes back
// at the end, until the scale is done with and stays where it is.
TEST_F(Items, ARepeatingRuleFiresEachTimeItsTargetIsBackOnItsFrame) {
  level.kind = Kind::LabelBound;
  scenes["main1"] = thing("scale", "q:frames='9'");
  // The target waits for done and not for weighed, so it still takes the item after weighed has
  // been raised. The steps after LastFrame put the item back and rewind to frame 1 as long as done
  // is not raised.
  level.clips = {{"scale", UseTarget{"done"}, LastFrame{}, Unless{{"done"}, {PutsBack{2}, JumpsTo{1}}}}};
  level.rules = {
      {.scene = "main1", .target = "scale", .items = {2}, .flag = "weighed", .keepsItem = true, .repeats = true}};
  saveCarrying({{2, 1}});
  resume();
  for (int weighing = 1; weighing <= 2; ++weighing) {
    tap("pos1");
    click("scale");
    EXPECT_TRUE(holds("weighed") && at("scale").playing()) << weighing;
    EXPECT_EQ(visit->inventory.selectedSlot(), 1) << "held on the scale";
    wait(1000);
    EXPECT_EQ(at("scale").frame(), 1) << weighing;
    EXPECT_EQ(visit->inventory.selectedSlot(), 0);
  }
  tap("pos1");
  click("scale");
  // Raised after the use has begun: the condition is read when the animation ends, so this round
  // stays on frame 9.
  visit->flags.set("done");
  wait(1000);
  EXPECT_EQ(at("scale").frame(), 9);
  EXPECT_EQ(carried(), "2x1");
}

// A pan on a cold hob is no pan of hot water: until the flag holds at a showing the pickup is hidden and untouchable.
TEST_F(Items, APickupThatNeedsAFlagIsOfferedOnlyAtAShowingAfterItHolds) {
  level.kind = Kind::LabelBound;
  scenes["main1"] = thing("pan");
  level.scenes = {{"main1", {Reveals{.item = 3, .flag = "pan_taken", .child = "pan", .needs = {"lit"}}}}};
  play();
  EXPECT_FALSE(at("pan").visible());
  visit->flags.set("lit");
  EXPECT_FALSE(click("pan"));
  // Stores the flag before resume builds new stores; the pan is then offered because main1 is
  // shown afresh.
  wait(0);
  resume();
  tap("pan");
  EXPECT_EQ(carried(), "3x1");
}

TEST_F(Items, TheExaminedItemStaysBlankAsItMovesAndLeavesOnceSpent) {
  scenes["iner1"] = clip("box", 5, thing("hit1", "q:on='1'") + thing("object7", "q:on='5'"));
  level.items = {{.id = 9, .name = "Box", .view = "iner1"}};
  level.spent = {"obj_taken7", {9}};
  level.clips = {{"box", UseTarget{"obj_hit6"}, LastFrame{5}}};
  level.rules = {{"iner1", "box", {6}, "obj_hit6"}};
  saveCarrying({{6, 1}, {9, 1}});
  resume();
  // pos2 opens the view of item 9, pos1 selects item 6, and hit1 uses it up. Item 9 moves from
  // slot 2 to slot 1, which must stay blank, on frame 1, while the view is open.
  tap("pos2 pos1 hit1");
  EXPECT_EQ(at("inv_mc.pos1").frame(), 1);
  tap("closeBtn");
  EXPECT_EQ(at("inv_mc.pos1").frame(), 9);

  tap("pos1 object7");
  // A copy of the save with the view still open and item 9 still to be cleared away. Resuming from
  // it has to drop the spent item and begin in main1, not in the view.
  const engine::Entries leftInTheView = saved();
  tap("closeBtn");
  EXPECT_EQ(carried(), "7x1");
  saved() = leftInTheView;
  resume();
  EXPECT_EQ(scene() + " " + carried(), "main1 7x1");
}

// A candle lit in its view flies to the column by itself and takes the unlit one's slot. The animation's lock ends
// as the flight starts, so only the flight's own keeps taps out; leaving the scene on the way changes nothing, and a
// game dropped on the way gives the candle again at the next look.
TEST_F(Items, AGiftFliesInByItselfOnceInTheSlotOfWhatItSpendsThoughTheSceneIsLeft) {
  level.kind = Kind::LabelBound;
  scenes["iner1"] = thing("candle", "q:frames='5'", "<g q:clip='mc' q:on='5' q:area='0 100 48 48'/>");
  level.items = {{.id = 9, .name = "Candle", .view = "iner1"}};
  level.spent = {"lit_taken", {9}};
  level.clips = {{"candle", UseTarget{"lit"}, LastFrame{}, Gives{7, "lit_taken"}}};
  level.rules = {{.scene = "iner1", .target = "candle", .items = {6}, .flag = "lit", .locksInput = true}};
  saveCarrying({{3, 1}, {9, 1}, {6, 1}});
  resume();
  // pos2 opens the candle's view and pos3 selects the item that lights it.
  tap("pos2 pos3");
  click("candle");
  wait(200);
  ASSERT_EQ(at("candle").frame(), 5);
  EXPECT_FALSE(at("candle.mc").visible());
  EXPECT_TRUE(visit->gameMc.locked()) << "the flight holds input once the animation lets go";
  EXPECT_FALSE(click("closeBtn"));
  // The use is already stored here and the gift is not, so resuming from this copy shows the unlit
  // candle without item 6, and opening the view starts the flight again.
  const engine::Entries midFlight = saved();
  EXPECT_FALSE(midFlight.contains("lit_taken"));
  visit->gameMc.gotoAndStop("main1");
  wait(400);
  EXPECT_EQ(carried(), "3x1 7x1");
  EXPECT_EQ(at("inv_mc.pos2").frame(), 7);
  EXPECT_FALSE(visit->gameMc.locked());

  saved() = midFlight;
  resume();
  EXPECT_EQ(carried(), "3x1 9x1");
  tap("pos2");
  EXPECT_EQ(scene() + " " + carried(), "iner1 3x1 7x1");
  EXPECT_EQ(at("inv_mc.pos2").frame(), 7) << "the lit candle shows in its slot while the view is still open";
  tap("closeBtn");
  EXPECT_EQ(carried(), "3x1 7x1");
}

TEST_F(Items, AReplacedStackKeepsItsSlotUnlessTheNewItemIsHeldAlready) {
  saveCarrying({{3, 2}, {9, 1}, {6, 1}});
  resume();
  tap("pos1");
  visit->inventory.replace(3, 7);
  // Two of item 3 become a single item 7 in the same slot.
  EXPECT_EQ(carried(), "7x1 9x1 6x1");
  EXPECT_EQ(visit->inventory.selectedSlot(), 0) << "the selected thing has changed";
  visit->inventory.replace(9, 6);
  // Item 6 is already in slot 3, so the replacement joins that stack and slot 2 closes up.
  EXPECT_EQ(carried(), "7x1 6x2");
}

TEST_F(Items, LettingGoOfAWaitingTargetPlaysItsHintOnceButNotAfterAUse) {
  scenes["main1"] = clip("gran", 2, thing("hit1") + clip("tx", 4, "")) + thing("object2");
  level.clips = {{"gran", UseTarget{"paid"}, Hint{}, LastFrame{2}}};
  level.rules = {{.scene = "main1", .target = "gran", .items = {2}, .flag = "paid", .count = 2}};
  saveCarrying({{2, 1}});
  resume();
  click("hit1");
  EXPECT_TRUE(at("gran.tx").playing());
  wait(500);
  EXPECT_TRUE(at("gran.tx").frame() == 1 && !at("gran.tx").playing()) << "the hint is said once";

  tap("pos1");
  click("hit1");
  EXPECT_TRUE(at("gran.tx").playing()) << "too few coins";
  wait(500);
  tap("object2");
  // pos1 is not tapped again: the selection has outlasted both the miss and the pickup, and the
  // stack now holds the two that the rule asks for.
  click("hit1");
  EXPECT_TRUE(holds("paid"));
  EXPECT_EQ(at("gran.tx").frame(), 1) << "a use is no miss";
}

// A thing that only the selected item opens: without it, or with another, the tap does nothing; the selection stays.
TEST_F(Items, AStepForTheSelectedItemWaitsForThatItemAndLeavesTheSelection) {
  scenes["main1"] = clip("lookout", 2, thing("mc"));
  scenes["zoom1"] = "";
  level.closeUps = {{"main1", {1}}};
  level.clips = {{"lookout", OnTap{"mc", {IfSelected{3, {GoesTo{"zoom1"}}}}}, LastFrame{}}};
  saveCarrying({{2, 1}, {3, 1}});
  resume();
  // The first tap comes with nothing selected, the second with item 2; main1 has no zoom1 area, so
  // only the step itself can change the scene.
  tap("lookout.mc pos1 lookout.mc");
  EXPECT_EQ(scene(), "main1");
  tap("pos2 lookout.mc");
  EXPECT_EQ(scene(), "zoom1");
  EXPECT_EQ(visit->inventory.selectedSlot(), 2);
}
