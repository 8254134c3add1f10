/*
 * Bakes small SVG sketches and checks what comes out: error messages, computed values, the number
 * of pictures, and the places of clips on a stage. Most tests bake from text held in the test,
 * while the last one writes to a scratch folder because it needs a cache that lasts from one bake
 * to the next. The picture counts show what was shared or reused, since equal pictures are kept
 * once.
 */
#include "bake/bake.h"

#include <gtest/gtest.h>

#include "bake/error.h"
#include "bake/values.h"
#include "engine/targets.h"
#include "support/scratch_folder.h"
#include "support/sketch.h"

using engine::Clip;
using support::bakeSketch;

TEST(Bake, AFaultNamesItsFileLineAndReason) {
  const std::pair<const char*, const char*> faults[] = {
      {"<g><rect></g>", "bad XML"},
      {R"x(<use href="#nothing"/>)x", "no element 'nothing'"},
      {R"x(<use href="gone.svg#a"/>)x", "no file"},
      {R"x(<rect fill="url(#nothing)"/>)x", "no element 'nothing'"},
      {R"x(<g id="a"><use href="#a"/></g>)x", "refers to itself"},
      {R"x(<g q:clpi="a"/>)x", "unknown timeline attribute q:clpi"},
      {R"x(<g q:clip="a" q:frames="5"><g q:on="6"/></g>)x", "frame 6 is out of range"},
      {R"x(<g q:clip="a" q:frames="5"><g q:tween="2-9 rotate(4)"/></g>)x", "frame 9 is out of range"},
      {R"x(<g q:clip="a" q:frames="5" q:labels="p1=7"/>)x", "frame 7 is out of range"},
      {R"x(<g q:clip="a"/><g><g q:clip="a"/></g>)x", "the name 'a' is used twice"},
      {R"x(<g id="a"/><g id="a"/>)x", "the id 'a' is used twice"},
      {R"x(<rect fill="var(--wood)"/>)x", "--wood has no value"},
      {R"x(<g q:face="3"><rect/><rect/></g>)x", "no face 3"},
  };
  for (const auto& [sketch, reason] : faults) {
    try {
      // The two line breaks put the sketch on the third line, which is the line that the message
      // must name.
      support::bakeSketches({{"module.svg", R"x(<g q:scenes="room"/>)x"}, {"room.svg", std::string("\n\n") + sketch}});
      ADD_FAILURE() << "accepted " << sketch;
    } catch (const bake::Error& error) {
      const std::string message = error.what();
      EXPECT_NE(message.find("room.svg:3: "), message.npos) << message;
      EXPECT_NE(message.find(reason), message.npos) << message;
    }
  }
}

// The first case is 120 / 2 - 3 * 2 = 54. The second falls back on a value that is itself a
// variable. Darkening by 50 halves each channel, 80 to 40 and 40 to 20 in hex, and mixing by 100
// leaves only the second color.
TEST(Bake, ValuesAreWorkedOut) {
  const bake::Parameters parameters{{"--w", "120"}, {"--c", "#804000"}};
  const std::pair<const char*, const char*> cases[] = {{"M0 0h calc(var(--w) / 2 - (1 + 2) * 2)", "M0 0h 54"},
                                                       {"var(--none, var(--w))", "120"},
                                                       {"darker(var(--c), 50)", "#402000"},
                                                       {"mix(lighter(#000, 100), #f00, 100)", "#ff0000"}};
  for (const auto& [text, value] : cases) EXPECT_EQ(bake::evaluate(text, parameters), value);
}

TEST(Bake, StillRunsAreFlattenedAndEqualPicturesShared) {
  const auto module = bakeSketch(R"x(
    <defs><g id="faces"><circle r="9"/><rect width="9" height="9"/><path d="M0 0h9L0 9z"/></g></defs>
    <rect width="800" height="480" fill="#123"/><g><circle r="99"/></g>
    <use href="#faces" q:clip="N#" q:repeat="1-4" q:step="60 0" q:faces="1-2" x="100" y="100"/>)x");
  // The still rectangle and circle make one picture and faces 1 and 2 make two more, which all
  // four dials share. The third face is not asked for and adds none.
  EXPECT_EQ(module->pictures.size(), 3U);

  engine::Stage stage;
  const Clip dial = stage.root().attach(module, "root")["N4"];
  EXPECT_EQ(dial.frameCount(), 2);
  // The fourth dial lies three steps of 60 from the first: 100 + 3 * 60 = 280.
  EXPECT_EQ(dial.position(), (engine::Point{280, 100}));
}

TEST(Bake, ParametersReachIntoAPropAndItsGradients) {
  const auto module = support::bakeSketches({{"prop.svg", R"x(
    <linearGradient id="paint"><stop stop-color="var(--wood)"/></linearGradient>
    <rect id="plank" q:defaults="--wood:#f00" width="9" height="9" fill="url(#paint)"/>)x"},
                                             {"module.svg", R"x(
    <use q:clip="usual" href="prop.svg#plank"/>
    <use q:clip="same" href="prop.svg#plank" style="--wood:#f00"/>
    <use q:clip="other" href="prop.svg#plank" style="--wood:#00f"/>)x"}});
  // "usual" gets #f00 by default and "same" by its style, so they share one picture; "other" needs
  // a second. The gradient lies outside the plank, so the color has to reach it through the
  // reference.
  EXPECT_EQ(module->pictures.size(), 2U);
}

TEST(Bake, ACameraEnlargesClipsWithTheirTweensAndAreas) {
  engine::Stage stage;
  const Clip drawer = stage.root().attach(bakeSketch(R"x(
    <g q:camera="100 100 200">
      <g q:clip="drawer" transform="translate(110 120)">
        <g q:clip="mc" q:area="0 0 20 10" q:tween="1-5 translate(0 8) linear"/>
      </g>
    </g>)x"),
                                          "root")["drawer"];
  // The empty handler makes the clip a target for listTargets() to find.
  drawer["mc"].on(engine::Pointer::Click, [] {});
  drawer.gotoAndStop(3);
  // The area of 20 by 10 comes out as 80 by 40, four times as large. The drawer lies 10 and 20
  // from the camera's corner, which gives 40 and 80. Frame 3 is halfway through the tween, so it
  // adds 4 * 4 = 16 to y, making 96.
  EXPECT_EQ(engine::listTargets(drawer).at(0).box, (engine::Rect{40, 96, 80, 40}));
}

TEST(Bake, OnlyWhatChangedIsPaintedAgain) {
  const support::ScratchFolder folder;
  const auto picturesPaintedAfter = [&](const std::string& color) {
    const auto root =
        folder.write("module.svg", R"x(<svg><circle q:clip="a" r="9"/><circle r="5" fill=")x" + color + "\"/></svg>");
    bake::bakeModule({root, folder.path() / "cache"});
    // Counts the files in the cache; the empty braces become the end iterator.
    return std::distance(std::filesystem::directory_iterator(folder.path() / "cache"), {});
  };
  EXPECT_EQ(picturesPaintedAfter("red"), 2);
  // The cache still holds both pictures of the first bake. Only the still circle has changed
  // color, so one file is added; painting the clip again under a new name would make it 4.
  EXPECT_EQ(picturesPaintedAfter("blue"), 3);
}
