/*
 * These tests walk through the shell's screens, from the loading bar to the exit question, and
 * check what is shown, saved and played on the way. State is prepared by writing to saved() before
 * a start, since the shell picks it up from there. Where timing matters, press() is used in place
 * of tap() to act before an animation or load has moved on.
 */
#include <cmath>

#include "engine/targets.h"
#include "in_shell.h"

using Screens = InShell;
using engine::Value;

TEST_F(Screens, TheBarFillsForFiveSecondsAndTheTitleFollowsAtTheNextCheck) {
  start();
  // 2510 of 5000 ms gives 50%. The bar is full at 5000, yet at 5910 the loading screen still
  // stands, and by 6010 the title has replaced it.
  wait(2510);
  EXPECT_EQ(clip("bar_content.Loader_txt").text(), "50%");
  wait(3400);
  EXPECT_EQ(shell->screen(), "loading");
  wait(100);
  EXPECT_EQ(shell->screen(), "mainpage");
  tap("more_btn");
  EXPECT_EQ(system.links, Calls{settings::app_url});
}

TEST_F(Screens, TheStripPagesOneLevelAtATimeToBothEnds) {
  startOnLevelSelect();
  EXPECT_FALSE(clip("prevlevel").visible());
  EXPECT_EQ(clip("comm1.commonlevel1.S2.txt_mc.txt").text(), "120");
  // The first press starts a turn and the tap lands while it runs, so the strip moves by one page
  // of 842 and not two.
  press("nextlevel");
  tap("nextlevel");
  EXPECT_EQ(clip("comm1.commonlevel1").position().x, -842) << "a press during the turn does nothing";
  // The strip is on page 2 here, and twenty more turns bring it to page 22, the last.
  for (int page = 2; page < 22; ++page) tap("nextlevel");
  EXPECT_FALSE(clip("nextlevel").visible());
  EXPECT_TRUE(engine::pointReaching(stage->root(), "S22"));
}

TEST_F(Screens, EnteringALevelDuringAPageTurnLeavesTheStripOnItsPage) {
  startOnLevelSelect();
  press("nextlevel");
  // This stops partway through the turn; on return the strip must stand on a whole page, not where
  // the level interrupted it.
  wait(40);
  tap("S1");
  tap("Menu_bt");
  tap("levelSelect");
  EXPECT_EQ(clip("comm1.commonlevel1").position().x, -842);
  EXPECT_TRUE(clip("prevlevel").visible());
}

TEST_F(Screens, ALevelIsBoughtInOneTransactionOrLeadsToTheEarnPanel) {
  // Exactly the price shown on S2, so the purchase leaves 0.
  saved()["coinPoint"] = 120.0;
  startOnLevelSelect();
  tap("nextlevel");
  // Cleared so that the count covers the purchase alone. Coins and opened level must be saved
  // together, or an interruption could keep one without the other.
  saves.transactions.clear();
  tap("S2");
  EXPECT_EQ(shell->screen(), "game");
  ASSERT_EQ(saves.transactions.size(), 1U);
  EXPECT_EQ(saved()["coinPoint"], Value(0.0));
  EXPECT_EQ(saved()["levelopen_2"], Value(true));
  EXPECT_EQ(saved()["mycoinvar"], Value(1.0));
  EXPECT_FALSE(clip("purchasepanel").visible());

  startOnLevelSelect();
  // The restart shows that the opening was saved; with 0 coins left, S3 then leads to the panel.
  EXPECT_EQ(clip("comm1.commonlevel1.S2").frame(), 2);
  tap("nextlevel");
  tap("nextlevel");
  tap("S3");
  EXPECT_EQ(shell->screen(), "level");
  EXPECT_TRUE(clip("purchasepanel").visible());
  EXPECT_FALSE(engine::pointReaching(stage->root(), "prevlevel")) << "the panel swallows taps";
}

TEST_F(Screens, NumbersThatCannotBeABalanceReadAsAbsent) {
  // Converting NaN or 1e300 to an int is undefined in C++, and text is no number, so each falls
  // back to 100.
  for (const Value& stored : {Value(std::nan("")), Value(1e300), Value(std::string("9"))}) {
    saved()["coinPoint"] = stored;
    start();
    EXPECT_EQ(shell->coins(), 100);
  }
}

TEST_F(Screens, OnlyTheFirstCompletionPaysAndItsAnimationTakesNoInput) {
  startInLevel();
  finishLevel();
  EXPECT_EQ(shell->screen(), "level");
  EXPECT_EQ(shell->coins(), 150);
  EXPECT_TRUE(clip("levelCompletedPlay").playing());
  wait(4000);
  EXPECT_EQ(clip("levelCompletedPlay").frame(), 142);
  // The animation rests on its last frame, and the tap must pass through it to the level.
  tap("S1");
  EXPECT_EQ(shell->screen(), "game");

  startInLevel();
  finishLevel();
  EXPECT_EQ(shell->coins(), 150);
  EXPECT_FALSE(clip("levelCompletedPlay").visible());
}

TEST_F(Screens, WithAllLevelsOpenAnEndLeadsToTheFinalScreenAndCoinsAreDoneWith) {
  for (int level = 2; level <= 22; ++level) saved()["levelopen_" + std::to_string(level)] = true;
  // This sketch has no gameMc, so finishLevel() cannot be used and the level's root is moved to
  // its end directly.
  modules.levelSketch = R"(<g q:scenes="start end"/>)";
  startInLevel();
  shell->level().gotoAndStop("end");
  wait(34);
  EXPECT_EQ(shell->screen(), "Finalend") << "a root without a game clip is watched itself";
  EXPECT_EQ(shell->coins(), 100);
  EXPECT_EQ(saved()["alllevelCompleted"], Value(true));

  tap("playag");
  tap("play_btnm");
  EXPECT_FALSE(clip("totalcoins").visible() || clip("mc1").visible() || clip("earn_bt").visible());
  tap("S1");
  // With the coins done with, the walkthrough opens at once without asking for payment.
  tap("walk_btn");
  EXPECT_EQ(system.links, Calls{settings::walk_url(1)});
}

TEST_F(Screens, ALevelThatCannotBeLoadedSaysSoAndCanBeLeft) {
  modules.levelSketch = "";
  startInLevel();
  EXPECT_TRUE(clip("LoaderAnim").visible());
  EXPECT_EQ(clip("LoaderAnim.load_error").text(), "This level could not be loaded.");
  EXPECT_EQ(system.console.back(), "In IO ErrorEvent Handler");
  tap("Menu_bt");
  tap("menubt");
  EXPECT_EQ(shell->screen(), "mainpage");
}

TEST_F(Screens, LeavingBeforeTheLoadAbandonsIt) {
  startOnLevelSelect();
  // Presses leave the clock alone, so the player is gone before the load gets its turn.
  for (const char* button : {"S1", "Menu_bt", "levelSelect"}) press(button);
  wait(100);
  EXPECT_FALSE(host);
}

TEST_F(Screens, TheCoinNoticeSlidesInAndOutAndDoesNotOutliveItsScreen) {
  startInLevel();
  host->coin_fun();
  EXPECT_EQ(clip("totalcoins").text(), "110");
  wait(3100);
  EXPECT_EQ(clip("puzzleearnIns").position().y, 25);
  wait(700);
  EXPECT_EQ(clip("puzzleearnIns").position().y, -70);

  host->coin_fun();
  // These taps take 750 ms and the wait below 3100. The first notice would have slid away by 3800
  // ms, within that stretch, if its timer were still running.
  for (const char* button : {"Menu_bt", "levelSelect", "S1"}) tap(button);
  EXPECT_EQ(clip("puzzleearnIns").position().y, -70);
  host->coin_fun();
  wait(3100);
  EXPECT_EQ(clip("puzzleearnIns").position().y, 25) << "the earlier visit's timer took it away";
}

TEST_F(Screens, TheMusicPlaysOnceOnTheGameScreenOnlyAndMutingLastsTheRun) {
  startOnLevelSelect();
  shell->activate();
  EXPECT_EQ(musicPlaying(), 0);
  tap("S1");
  shell->activate();
  // Neither a second activation nor a reward may start the music again on top of itself.
  adverts.notify(engine::AdvertNotice::Rewarded, engine::AdvertKind::RewardedVideo);
  EXPECT_EQ(musicPlaying(), 1);
  shell->deActivate();
  EXPECT_EQ(musicPlaying(), 0);
  shell->activate();
  EXPECT_EQ(musicPlaying(), 1);

  // Muted in the menu, the music must stay silent through entering the level again.
  for (const char* button : {"Menu_bt", "mute_mc", "levelSelect", "S1", "Menu_bt"}) tap(button);
  EXPECT_EQ(musicPlaying(), 0);
  EXPECT_EQ(clip("optionPanel.mute_mc").frame(), 2);
  tap("mute_mc");
  EXPECT_EQ(musicPlaying(), 1);
}

TEST_F(Screens, AWalkthroughIsPaidForOnceAndAShortBalanceLeadsToTheEarnPanel) {
  // One coin short of the price of 25.
  saved()["coinPoint"] = 24.0;
  startInLevel();
  tap("walk_btn");
  tap("btnearn");
  EXPECT_TRUE(clip("purchasepanel").visible());

  saved()["coinPoint"] = 25.0;
  startInLevel();
  // The level's own call leads to the same question as walk_btn.
  host->walkthrough_Func();
  tap("btnok");
  EXPECT_EQ(shell->coins(), 0);
  startInLevel();
  tap("walk_btn");
  EXPECT_FALSE(clip("walkpanel").visible());
  // The parentheses make two equal entries: the paid opening and the free one after the restart.
  EXPECT_EQ(system.links, Calls(2, settings::walk_url(1)));
}

TEST_F(Screens, TheBackKeyAsksBeforeExiting) {
  start();
  shell->handleKeys();
  tap("no_btn");
  // Refusing must take the question away, so that the key can ask again.
  EXPECT_FALSE(engine::pointReaching(stage->root(), "yes_btn"));
  EXPECT_FALSE(system.exited);
  shell->handleKeys();
  tap("yes_btn");
  EXPECT_TRUE(system.exited);
}
