/*
 * Checks which clip a pointer reaches and which events its listeners then hear. Sketches place
 * clips at known coordinates, the tests press or move there, and the outcome is read from the
 * notes, from the target of an event that has bubbled to the root, or from the draw list. The
 * later tests do the same for the list of targets, for hover and press light and for glows.
 */
#include "engine/targets.h"
#include "on_stage.h"

using engine::Clip;
using engine::Pointer;
using support::click;

struct PointerTest : OnStage {
  // The name of the innermost clip that a press there reaches; "" if none.
  std::string hitAt(engine::Point at) {
    std::string name;
    stage.root().on(Pointer::Press, [&](const engine::PointerEvent& event) { name = event.target.name(); });
    click(stage, at);
    // The listener holds a reference to the local name, so it must be gone before this returns.
    stage.root().off(Pointer::Press);
    return name;
  }
};

TEST_F(PointerTest, TheFiveEventsAreDistinctAndAClickNeedsDownAndUpOnOneThing) {
  const Clip root = show(R"x(<g q:clip="a" q:area="0 0 50 50"/><g q:clip="b" q:area="50 0 50 50"/>)x");
  const std::pair<Pointer, std::string> events[] = {{Pointer::Over, "over"},
                                                    {Pointer::Out, "out"},
                                                    {Pointer::Press, "press"},
                                                    {Pointer::Release, "release"},
                                                    {Pointer::Click, "click"}};
  for (const auto& [event, word] : events) {
    for (const std::string name : {"a", "b"}) root[name].on(event, note(name + ":" + word));
  }
  click(stage, engine::Point{10, 10});
  EXPECT_EQ(takeNotes(), "a:over a:press a:release a:click ");
  stage.pointer().press({10, 10});
  stage.pointer().release({60, 10});
  // The button goes down on a and up on b, so neither gets a click, and the release goes to b
  // alone.
  EXPECT_EQ(takeNotes(), "a:press a:out b:over b:release ");
}

TEST_F(PointerTest, EventsBubbleToAnAudienceThatIsFixedBeforehand) {
  const Clip outer = show(R"x(<g q:clip="outer"><g q:clip="inner" q:area="0 0 50 50"/></g>)x")["outer"];
  // The second listener takes the place of the first, so a click leaves one note, not two.
  for (int twice = 0; twice < 2; ++twice) {
    outer.on(Pointer::Click, [&](const engine::PointerEvent& e) { note(e.listener.name() + "/" + e.target.name())(); });
  }
  // This adds a listener, under a key of its own, while the click is being delivered. It must wait
  // for the next click, or "late" would follow in the notes.
  outer["inner"].on(Pointer::Click, [&] { outer.on(Pointer::Click, note("late"), "late"); });
  click(stage, "inner");
  EXPECT_EQ(notes, "outer/inner ");
}

TEST_F(PointerTest, WhatIsOnTopTakesThePointerUnlessItIsAnOverlayOrMaskedAway) {
  const Clip root = show(R"x(
    <g q:clip="floor" q:area="0 0 800 480"/>
    <circle q:clip="ball" cx="100" cy="100" r="50"/>
    <rect q:clip="shadow" x="200" width="50" height="50" opacity=".3"/>
    <rect q:clip="light" q:overlay="" x="300" width="50" height="50"/>
    <g q:clip="window" q:mask="400 0 50 50"><rect q:clip="strip" x="400" width="150" height="50"/></g>
    <g q:clip="rival" q:area="90 90 20 20"/>)x");
  // The point 55, 55 lies in the ball's bounding box, but about 64 from its centre, beyond the
  // radius of 50. The faint shadow and the overlay let the pointer through to the floor, and the
  // mask ends at 450, so the strip is not hit at 470.
  const std::pair<engine::Point, const char*> cases[] = {
      {{70, 100}, "ball"},  {{55, 55}, "floor"},  {{220, 20}, "floor"}, {{320, 20}, "floor"},
      {{420, 20}, "strip"}, {{470, 20}, "floor"}, {{100, 100}, "rival"}};
  for (const auto& [at, name] : cases) EXPECT_EQ(hitAt(at), name) << at.x;

  root["ball"].bringToFront();
  EXPECT_EQ(hitAt({100, 100}), "ball");
  root["ball"].setLocked(true);
  EXPECT_EQ(hitAt({100, 100}), "") << "a locked clip swallows the tap";
  // Hidden, the ball no longer swallows anything, though it is still locked and in front.
  root["ball"].setVisible(false);
  EXPECT_EQ(hitAt({100, 100}), "rival");
}

TEST_F(PointerTest, TargetsAreWhatReactsAndTellWhenTheyAreCovered) {
  const Clip root = show(R"x(
    <rect q:hotspot="zoom1" x="10" y="20" width="60" height="50"/>
    <g q:clip="idle" q:area="100 0 50 50"/>
    <g q:clip="hidden" q:area="200 0 50 50"/><rect x="190" width="80" height="80"/>)x");
  // The route alone makes zoom1 a target, for it has no listener of its own. The idle clip has
  // neither and is not listed.
  root.route([](const Clip& clip) { return clip.name() == "zoom1"; }, [](const engine::PointerEvent&) {});
  root["hidden"].on(Pointer::Press, note("hidden"));

  const auto targets = engine::listTargets(root);
  ASSERT_EQ(targets.size(), 2U);
  EXPECT_EQ(targets[0].clip.path(), "root.zoom1");
  EXPECT_EQ(targets[0].box, (engine::Rect{10, 20, 60, 50}));
  // The last rectangle spans 190 to 270 and covers the whole clip, which is still listed but has
  // no point to tap.
  EXPECT_FALSE(targets[1].at);
  stage.pointer().moveTo(targets[0].at);
  EXPECT_TRUE(stage.pointer().overHandCursor());
}

TEST_F(PointerTest, AButtonShowsHoverAndPressAndAGlowLiesBeneathItsClip) {
  const Clip button = show(R"x(<rect q:clip="button" q:button="" width="50" height="50"/>)x")["button"];
  stage.pointer().moveTo(engine::Point{10, 10});
  EXPECT_GT(stage.draw().at(0).light, 0);
  stage.pointer().press({10, 10});
  EXPECT_LT(stage.draw().at(0).light, 0);

  button.setGlow(engine::Glow{.color = 0xff0000});
  const engine::DrawList list = stage.draw();
  // The glow is an entry of its own, before the clip's picture and so beneath it.
  ASSERT_EQ(list.size(), 2U);
  EXPECT_EQ(std::get<engine::DrawnPicture>(list[0].content).glow->color, 0xff0000U);
  EXPECT_FALSE(std::get<engine::DrawnPicture>(list[1].content).glow);
}
