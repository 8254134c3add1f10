/*
 * Checks the timeline: when frame scripts run, how long clips live, and how timers, tweens,
 * watches and drawing follow the stage's clock. Callbacks leave words in the notes, so one string
 * shows both what ran and in which order. A script bound to the frame a clip already stands on
 * does not run inside bind() but waits its turn, and several tests turn on what happens to it in
 * between.
 */
#include "on_stage.h"

using engine::Clip;
using Timeline = OnStage;

TEST_F(Timeline, AScriptRunsOnEveryKindOfArrivalButNotOnAMoveToTheSameFrame) {
  const Clip clip = show(R"x(<g q:clip="c" q:frames="3"/>)x")["c"];
  for (int frame : {1, 2, 3}) clip.bind(frame, note(std::to_string(frame)));
  runFrames(5);
  EXPECT_EQ(takeNotes(), "1 ") << "a clip that nothing plays rests on frame 1";

  clip.play();
  runFrames(3);
  // Playing leaves frame 1 at once and wraps after the last: 2, 3, 1.
  EXPECT_EQ(takeNotes(), "2 3 1 ");
  clip.gotoAndStop(3);
  clip.gotoAndStop(3);
  EXPECT_EQ(takeNotes(), "3 ");
  clip.bind(2, [&] { clip.gotoAndStop(1); });
  clip.gotoAndStop(2);
  EXPECT_EQ(takeNotes(), "1 ") << "the second binding replaces the first, and its jump runs a script too";
}

TEST_F(Timeline, AScriptsStopBeatsThePlayThatReachedItAndBelongsToOneInstance) {
  // The repeat makes two clips, c1 and c2. Both start from p1, frame 4, but the script is bound on
  // c1 alone, so c2 goes on to 4 + 2 = 6.
  const Clip root = show(R"x(<g q:clip="c#" q:repeat="1-2" q:frames="9" q:labels="p1=4"/>)x");
  root["c1"].bind(4, [&] { root["c1"].stop(); });
  root["c1"].gotoAndPlay("p1");
  root["c2"].gotoAndPlay("p1");
  runFrames(2);
  EXPECT_EQ(root["c1"].frame(), 4);
  EXPECT_EQ(root["c2"].frame(), 6);
}

TEST_F(Timeline, MarkedClipsRunByThemselvesAndOnlyAnEndlessOneCountsAsSettled) {
  const Clip root =
      show(R"x(<g q:clip="flame" q:frames="4" q:play="loop"/><g q:clip="puff" q:frames="4" q:play="once"/>)x");
  EXPECT_FALSE(stage.settled());
  runFrames(5);
  // From frame 1, five steps of a four-frame loop go 2, 3, 4, 1, 2, while the one that plays once
  // stays on 4.
  EXPECT_EQ(root["flame"].frame(), 2);
  EXPECT_EQ(root["puff"].frame(), 4);
  EXPECT_TRUE(stage.settled());
}

TEST_F(Timeline, ASceneScriptRunsBeforeItsClipsWhichRunInDisplayOrder) {
  const Clip root = show(
      R"x(<g q:on="2"><g q:clip="low"><g q:clip="inner"/></g><g q:clip="moved" q:frames="2"/><g q:clip="high"/></g>)x");
  root.bind(2, [&] {
    root["high"].bind(1, note("high"));
    // The clip leaves frame 1 before its turn comes, so this script never runs.
    root["moved"].bind(1, note("dropped"));
    root["low"].bind(1, [&] {
      note("low")();
      // Bound while the scripts are already running, this still takes its place in display order,
      // before high.
      root["low.inner"].bind(1, note("inner"));
    });
    root["moved"].gotoAndStop(2);
    note("scene")();
  });
  root.gotoAndStop(2);
  EXPECT_EQ(notes, "scene low inner high ");
}

TEST_F(Timeline, AScriptRunAgainCountsAsAnArrivalSoTheOneWaitingFromItsBindingIsDropped) {
  const Clip root = show(R"x(<g q:on="2"><g q:clip="door"/><g q:clip="bell"/><g q:clip="late"/></g>)x");
  root.bind(2, [&] {
    root["door"].bind(1, [&] {
      // The bell's script runs here and now, which uses up the run still waiting from its binding.
      // The late clip has no script yet, so its rerun must not use up anything.
      root["bell"].rerun();
      root["late"].rerun();
    });
    root["bell"].bind(1, note("bell"));
  });
  root.gotoAndStop(2);
  EXPECT_EQ(takeNotes(), "bell ") << "run once, by the door";

  root["late"].bind(1, note("late"));
  runFrames(1);
  EXPECT_EQ(takeNotes(), "late ") << "run early while it had no script, a clip still runs the one bound later";
}

TEST_F(Timeline, AChildLastsOverItsFramesAndOneNameMayMeanAnotherChildLater) {
  const Clip root = show(R"x(<g q:clip="a" q:on="1-2" q:frames="3"/><g q:clip="a" q:on="3" q:frames="7"/>)x");
  const Clip first = root["a"];
  first.gotoAndStop(3);
  first.setVisible(false);
  root.gotoAndStop(2);
  EXPECT_EQ(root["a"].frame(), 3);
  EXPECT_FALSE(root["a"].visible());

  root.gotoAndStop(3);
  // The handle belongs to the first child, not to the name, so it goes empty when frame 3 brings
  // another child called a.
  EXPECT_FALSE(first);
  EXPECT_EQ(root["a"].frameCount(), 7);
  EXPECT_TRUE(root["a"].visible());
}

TEST_F(Timeline, SceneClipsAreFreshAtEachShowingWhileTheirNeighboursPersist) {
  const std::string box = R"x(<g q:clip="box" q:frames="5"/>)x";
  const Clip root = stage.root().attach(
      support::bakeSketches(
          {{"module.svg", R"x(<g q:scenes="main* zoom*"/><g q:clip="bar" q:frames="2" q:on="main* zoom*"/>)x"},
           {"main1.svg", box},
           {"zoom1.svg", box}}),
      "root");
  root["bar"].gotoAndStop(2);
  // The second pass returns to main1, whose box was left on frame 5, and finds it on 1 again. The
  // bar belongs to both scenes and stays on 2.
  for (const char* scene : {"zoom1", "main1"}) {
    root["box"].gotoAndStop(5);
    root.gotoAndStop(scene);
    EXPECT_EQ(root["box"].frame(), 1);
    EXPECT_EQ(root["bar"].frame(), 2);
  }
}

TEST_F(Timeline, AScriptMayUnloadItsOwnModuleAndNothingOfItRunsAfterwards) {
  const Clip root = show(R"x(<g q:clip="c#" q:repeat="1-2" q:frames="3"/>)x");
  auto state = std::make_shared<int>();
  const std::weak_ptr<int> watched = state;
  // Moved in, the pointer leaves the module as sole owner, so the weak one tells when the module's
  // state is freed: after the script that removes it, not during.
  root.keep(std::move(state));
  const Clip first = root["c1"];
  first.bind(2, [&] {
    root.remove();
    EXPECT_FALSE(watched.expired()) << "freed while its script runs";
  });
  root["c2"].bind(2, note("script"));
  root["c2"].after(50, note("timer"));
  root["c2"].tweenTo({9, 9}, 0.05, note("tween"));
  root["c2"].eachFrame(note("step"));
  // c1 comes first, so its script on frame 2 removes the module before c2 can run anything of its
  // own.
  first.play();
  root["c2"].play();
  runFrames(5);

  EXPECT_EQ(notes, "");
  EXPECT_TRUE(watched.expired());
  // Calls through a handle whose clip is gone do nothing, and its frame reads as 0.
  first["any"].gotoAndPlay(2);
  EXPECT_FALSE(first);
  EXPECT_EQ(first.frame(), 0);
}

TEST_F(Timeline, TimersFireInTheOrderOfTheirTimesAndCanBeCancelled) {
  const Clip root = show("");
  const engine::Ticket repeating = root.every(40, note("tick"));
  root.after(100, [&] { repeating.cancel(); });
  root.after(50, [&] { root.after(0, note("next")); });
  root.after(50, note("fifty"));
  stage.advance(500);
  // Ticks fall at 40 and 80. At 50 the two timers fire in the order they were set, and the one
  // added with no delay queues behind them. The cancel at 100 comes before the tick due at 120.
  EXPECT_EQ(notes, "tick fifty next tick ");
}

TEST_F(Timeline, TweensThatEndTogetherHaveAllArrivedWhenTheFirstIsTold) {
  const Clip root = show(R"x(<g q:clip="a"/><g q:clip="b"/>)x");
  root["a"].tweenTo({-5, 0}, 0.2, note("replaced"));
  // This reads b's position as a's tween ends: 80 means that b had arrived before anyone was told.
  // The tween replaced above never reports.
  root["a"].tweenTo({100, 0}, 0.5, [&] { note(std::to_string(static_cast<int>(root["b"].position().y)))(); });
  root["b"].tweenTo({0, 80}, 0.5, note("b"), engine::Easing::Linear);
  stage.advance(250);
  // Half the time has passed. Linear easing gives half of 80, while the default slows towards the
  // end: 100 × (1 − 0.5²) = 75.
  EXPECT_EQ(root["a"].position().x, 75);
  EXPECT_EQ(root["b"].position().y, 40);
  stage.advance(1000);
  EXPECT_EQ(notes, "80 b ");
}

TEST_F(Timeline, AStillStageAsksForNoDrawingAndNoWaking) {
  const Clip field = show(R"x(<text q:field="txt">0</text>)x")["txt"];
  stage.draw();
  // Setting the text it already has must not count as a change.
  field.setText("0");
  runFrames(30);
  EXPECT_FALSE(stage.needsDrawing());
  EXPECT_GT(stage.msUntilWork(), 1e9);

  field.setText("12");
  ASSERT_TRUE(stage.needsDrawing());
  EXPECT_EQ(std::get<engine::DrawnText>(stage.draw().at(0).content).text, "12");
}

TEST_F(Timeline, APlayingClipWakesTheStageOnlyIfItsFramesCanShowOrDoSomething) {
  const Clip root = show(R"x(
    <g q:clip="spinner" q:frames="6"><rect width="9" height="9" q:tween="1-6 rotate(90)"/></g>
    <g q:clip="pause" q:frames="6"><rect width="9" height="9"/></g>)x");
  const auto wakes = [&](const Clip& clip) {
    clip.play();
    const bool woke = stage.msUntilWork() < 1e9;
    clip.stop();
    return woke;
  };
  EXPECT_TRUE(wakes(root["spinner"]));
  EXPECT_FALSE(wakes(root["pause"])) << "its frames all draw alike";
  root["pause"].bind(4, note("4"));
  EXPECT_TRUE(wakes(root["pause"])) << "a script waits on one of its frames";
  root["spinner"].setVisible(false);
  EXPECT_FALSE(wakes(root["spinner"])) << "nobody can see it";

  root["pause"].play();
  runFrames(6);
  // Six frames from 1 go 2, 3, 4, 5, 6, 1, so the script is met once.
  EXPECT_EQ(takeNotes(), "4 ") << "it still plays when the stage does wake";
}

TEST_F(Timeline, AWatchRunsOnceAfterSomethingHappensAndLetsAStillStageSleep) {
  const Clip root = show(R"x(<g q:clip="c" q:frames="3"/>)x");
  root.watch(note("look"));
  runFrames(3);
  EXPECT_EQ(takeNotes(), "look ") << "the first frame is news";
  EXPECT_GT(stage.msUntilWork(), 1e9);

  root.after(100, [&] { root["c"].gotoAndStop(2); });
  // No frame is run here, so the look can only come from the timer's change.
  stage.advance(100);
  EXPECT_EQ(takeNotes(), "look ") << "a timer's work is seen without waiting for a frame";
  runFrames(30);
  EXPECT_EQ(takeNotes(), "");

  root["c"].play();
  runFrames(2);
  EXPECT_EQ(takeNotes(), "look look ");
}

TEST_F(Timeline, AForeseenLabelListsTheNewPicturesOfItsFrameBiggestFirst) {
  const Clip root = show(R"x(
    <g q:clip="game" q:frames="3" q:labels="room=1 closeUp=2 other=3">
      <rect width="800" height="40" fill="#123"/>
      <g q:on="2"><rect width="90" height="90" fill="#456"/><g q:clip="lid"><rect y="100" width="300" height="300" fill="#789"/></g></g>
      <rect q:on="3" width="20" height="20" fill="#abc"/>
    </g>)x");
  const Clip game = root["game"];
  EXPECT_TRUE(stage.drawForeseen().empty());
  // The room is the frame now showing and "nowhere" is no label, so neither adds a picture. The
  // close-up adds two, and the lid of 300 comes before the square of 90 that precedes it in the
  // sketch.
  game.foresee([] { return std::vector<std::string>{"closeUp", "room", "nowhere"}; });
  const engine::DrawList foreseen = stage.drawForeseen();
  ASSERT_EQ(foreseen.size(), 2U) << "the bar that every frame shows, and the room that shows now, are left out";
  EXPECT_NEAR(std::get<engine::DrawnPicture>(foreseen[0].content).box.w, 300, 2);
  EXPECT_NEAR(std::get<engine::DrawnPicture>(foreseen[1].content).box.w, 90, 2);
}
