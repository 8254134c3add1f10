/*
 * Takes a level from its title to its end and through the shell around it: saving, resuming,
 * erasing, sounds, pause, mute and links. Tests change the table or the save between runs and
 * start over with load, play or resume, which build a new visit on the same saves. Play begins
 * afresh, and resume continues from the stored entries.
 */
#include <cmath>

#include "in_level.h"
#include "settings/settings.h"

using namespace runtime;
using engine::Value;
using Cues = std::vector<std::string>;

struct LifeCycle : InLevel {
  LifeCycle() {
    scenes = {{"main1", thing("zoom1") + thing("object2")}, {"zoom1", ""}};
    level.closeUps = {{"main1", {1}}};
    level.scenes = {{"zoom1", {Sets{"Clue1_saw"}}}};
  }
};

TEST_F(LifeCycle, AFrameBoundGameIsSavedFromItsFirstPickupAndALabelBoundOneFromItsFirstRoom) {
  play();
  tap("zoom1");
  // Nothing was picked up, so a frame-bound level offers no game to load.
  load();
  EXPECT_FALSE(at("load_btn").visible());
  EXPECT_FALSE(holds("Clue1_saw"));
  tap("play_btn object2 zoom1");
  resume();
  EXPECT_EQ(scene(), "zoom1");
  EXPECT_EQ(carried(), "2x1");

  level.kind = Kind::LabelBound;
  // Play erases the game saved above; the visit to zoom1 alone then makes a new one.
  play();
  EXPECT_EQ(carried(), "");
  tap("zoom1");
  resume();
  EXPECT_TRUE(holds("Clue1_saw"));
}

TEST_F(LifeCycle, SomeLevelsKeepTheKeysOfAGameThatWasNeverSaved) {
  for (bool erases : {true, false}) {
    level.playErasesUnsavedGame = erases;
    // A key without the saved mark stands for a game that was never saved. The pickup below adds
    // the mark, so the second play erases open1 in both rounds.
    saved() = {{"open1", true}};
    play();
    EXPECT_FALSE(holds("open1"));
    tap("object2");
    resume();
    EXPECT_EQ(holds("open1"), !erases);
    play();
    EXPECT_FALSE(saved().contains("open1")) << "Play always erases a saved game";
  }
}

TEST_F(LifeCycle, AStoredLabelOrRecordThatMakesNoSenseIsPassedOver) {
  // No scene zoom9 exists, while end and game are frames of the level but no rooms to resume in.
  for (const char* label : {"zoom9", "end", "game"}) {
    // Item 99 is not in the table, and counts of 0 and -1 are no stacks. With the short record and
    // the one of wrong values below, only 5x2 is left.
    saveCarrying({{99, 1}, {3, 0}, {4, -1}, {5, 2}});
    saved()["inv5"] = engine::List{true, 5.0};
    saved()["inv6"] = engine::List{true, 6.0, std::string("6"), std::nan("")};
    saved()["currentlabel"] = std::string(label);
    resume();
    EXPECT_EQ(scene(), "main1");
    EXPECT_EQ(carried(), "5x2");
  }
}

TEST_F(LifeCycle, TheEndErasesTheGameAndAnUnloadedLevelTakesItsRouterAlong) {
  scenes["main1"] += clip("door", 4, "");
  level.clips = {{"door", If{{"Clue1_saw"}, {PlaysFrom{2}}}, LastFrame{4}, EndsLevel{}}};
  play();
  // zoom1 raises Clue1_saw, so the return to main1 plays the door to its last frame, which ends
  // the level.
  tap("object2 zoom1 backbtn");
  EXPECT_EQ(scene(), "end");
  EXPECT_TRUE(saved().empty());

  play();
  stage->root()["level1"].remove();
  // Gives the tap something of the same name to reach; a router left over from the removed level
  // would answer it with a cue.
  stage->root().attach(support::bakeSketch(thing("zoom1")), "menu");
  audio.started.clear();
  tap("zoom1");
  EXPECT_TRUE(audio.started.empty());
}

TEST_F(LifeCycle, EachKindHasItsOwnCuesAndSceneChange) {
  level.backCue = "close";
  level.flashes = true;
  play();
  tap("zoom1 backbtn object2");
  EXPECT_EQ(audio.started, (Cues{"but1", "short", "close", "itemcollect"}));
  click("zoom1");
  EXPECT_TRUE(at("lighting").playing() && !at("fade").playing());

  level.kind = Kind::LabelBound;
  level.flashes = false;
  // Cleared before play: in a label-bound level neither the title button nor the pickup sounds.
  audio.started.clear();
  play();
  tap("object2");
  click("zoom1");
  EXPECT_EQ(audio.started, Cues{"short"});
  EXPECT_TRUE(at("fade").playing() && !at("lighting").playing());
}

TEST_F(LifeCycle, PauseSilencesEverythingAndMuteMostlyChangesItsButton) {
  play();
  EXPECT_FALSE(at("pauseBg").visible());
  tap("pausebtn");
  EXPECT_TRUE(at("pauseBg").visible() && audio.sounding.empty());
  EXPECT_EQ(at("mutebtn").frame(), 2);
  tap("pauseBg.btn");
  EXPECT_EQ(at("mutebtn").frame(), 1);
  // A mute set by the player outlasts the pause, and the zoom cue still sounds because
  // muteStopsSounds is off.
  tap("mutebtn pausebtn pausebtn zoom1");
  EXPECT_EQ(at("mutebtn").frame(), 2);
  EXPECT_EQ(audio.sounding.rbegin()->second, "short");

  level.muteStopsSounds = true;
  play();
  tap("mutebtn");
  EXPECT_TRUE(audio.sounding.empty());
}

TEST_F(LifeCycle, LinksOpenTheirPagesAndTheWalkthroughButtonNeedsTheShell) {
  level.kind = Kind::LabelBound;
  level.buttons = {WalkthroughButton{"own"}};
  play();
  tap("WalkThroughMc own");
  EXPECT_EQ(system.links, Cues{settings::walk_url(1)});
  // Without a host the button has nobody to ask, so the count stays at 1 from the first run.
  hosted = false;
  play();
  tap("own");
  EXPECT_EQ(walkthroughsAsked, 1);
}

TEST_F(LifeCycle, ATitleLinkToAGamesSiteOpensItOnlyInALevelThatHasOne) {
  level.kind = Kind::LabelBound;
  level.title = {Link{"gamesLink", Page::Games}};
  for (int withSite : {1, 10}) {
    number = withSite;
    load();
    system.links.clear();
    click("gamesLink");
    EXPECT_EQ(system.links, withSite == 10 ? Cues{settings::linksOf(10).games} : Cues{});
  }
  // Without this the loop could also pass on an empty address.
  EXPECT_FALSE(settings::linksOf(10).games.empty());
}
