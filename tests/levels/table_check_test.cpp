/*
 * Tries the table check and the item picture check on a tiny level made here. The sketches are
 * baked into a module once, and fixture gives a table that fits them; each planted case then
 * spoils a fresh copy of that table and expects an exact list of summaries. The picture tests work
 * apart from this, on a small SVG written to a scratch folder.
 */
#include <gtest/gtest.h>

#include "item_pictures.h"
#include "runtime/table.h"
#include "support/scratch_folder.h"
#include "support/sketch.h"

namespace {

using namespace runtime;

// A room with a box that opens on a key and a lid, and a close-up of a door that the key fits.
const std::map<std::string, std::string> drawings{
    {"module.svg", R"x(
<g q:clip="gameMc">
  <g q:scenes="start game main* zoom*"/>
  <g q:on="start" q:clip="var(--i)" q:repeat="play_btn load_btn more_btn" q:step="60 0" q:area="0 0 50 50"/>
  <g q:on="zoom*" q:clip="backbtn" q:area="0 430 50 50"/>
  <g q:on="game main* zoom*">
    <g q:clip="var(--i)" q:repeat="upbtn downbtn mutebtn pausebtn" q:step="60 0" q:frames="2" q:area="100 430 50 50"/>
    <g q:clip="tweenMc" q:frames="3"/>
    <g q:clip="name_txt"><text q:field="txt"/></g>
    <g q:clip="pauseBg"/>
  </g>
</g>)x"},
    {"main1.svg", R"x(
<rect q:hotspot="zoom1" x="300" y="200" width="60" height="60"/>
<g q:clip="box" q:frames="5"><g q:clip="mc" q:area="0 0 60 60"/><g q:clip="object2" q:on="5" q:area="0 0 50 50"/></g>
<g q:clip="lid" q:frames="2"><g q:clip="mc" q:area="100 0 60 60"/></g>)x"},
    {"zoom1.svg", R"x(<g q:clip="door" q:frames="2"><g q:clip="hit1" q:area="0 0 60 60"/></g>)x"}};

// Everything here has its counterpart: the door reads obj_hit2 and the rule sets it, the rule uses
// item 2, close-up 1 goes back to main1, and each LastFrame equals the q:frames of its sketch.
// Change a sketch and its row together, or all the planted cases gain a fault.
Level fixture() {
  return {.kind = Kind::FrameBound,
          .store = "fixture",
          .items = {{2, "Key"}},
          .closeUps = {{"main1", {1}}},
          .clips = {{"box", Toggle{"open1"}, LastFrame{5}},
                    {"lid", Toggle{"open2"}, LastFrame{2}},
                    {"door", UseTarget{"obj_hit2"}, LastFrame{2}}},
          .rules = {{"zoom1", "door", {2}, "obj_hit2"}}};
}

std::vector<std::string> faultsOf(const Level& level) {
  // Shared by all cases, since the mistakes are planted in the table and the module stays as it
  // is.
  static const engine::Module module = [] {
    engine::Module baked = *support::bakeSketches(drawings);
    // Indexing creates an entry without any sound in it, which is enough: the check asks whether a
    // cue is there, not what it holds.
    for (const char* cue : {"but", "but1", "but2", "short", "close", "fit", "itemcollect"}) baked.sounds[cue];
    return baked;
  }();
  const TableCheck check(level, module);
  std::vector<std::string> faults;
  for (const TableFault& fault : check.faults()) faults.push_back(summary(fault));
  return faults;
}

// The mistake is also the test's name, so it must be unique and made of letters, digits or
// underscores. The faults are the full list in order, so a case also fails if its mistake sets off
// further reports.
struct Planted {
  std::string mistake;
  std::function<void(Level&)> plant;
  std::vector<std::string> faults;
};

class PlantedInTheTable : public testing::TestWithParam<Planted> {};

// The ground for the planted cases: as the untouched fixture has no faults, what they report comes
// from the mistake.
TEST(TableCheck, FindsNothingAmissInASoundLevel) {
  EXPECT_EQ(faultsOf(fixture()), std::vector<std::string>{});
}

TEST_P(PlantedInTheTable, IsReportedAtItsRow) {
  Level level = fixture();
  GetParam().plant(level);
  EXPECT_EQ(faultsOf(level), GetParam().faults);
}

INSTANTIATE_TEST_SUITE_P(
    , PlantedInTheTable,
    testing::Values(Planted{"flag",
                            [](Level& level) {
                              // The rule still sets obj_hit2, which now has no reader here; that
                              // is allowed, so one fault is expected and not two.
                              level.clips[2] = {"door", UseTarget{"obj_hti2"}, LastFrame{2}};
                            },
                            {"clip door, frame 1: reads the flag obj_hti2, which nothing sets"}},
                    Planted{"scene",
                            [](Level& level) { level.rules[0].then = {GoesTo{"mian1"}}; },
                            {"rule 1 (zoom1 door), .then: leads to mian1, which is not drawn"}},
                    Planted{"clip",
                            [](Level& level) {
                              // The misspelt clip still counts as setting open1, and its pieces
                              // are not looked for, so the missing clip is the whole report.
                              level.clips[0] = {"bxo", Toggle{"open1"}, LastFrame{5}};
                            },
                            {"clip bxo: no scene has this clip"}},
                    Planted{"item",
                            [](Level& level) { level.rules[0].items = {3}; },
                            {"rule 1 (zoom1 door), .items: names item 3, which .items lacks"}},
                    Planted{"clipFrames",
                            [](Level& level) {
                              // The lid has 2 frames. Its pieces are checked on frame 2, so the
                              // wrong count is the single fault.
                              level.clips[1] = {"lid", Toggle{"open2"}, LastFrame{3}};
                            },
                            {"clip lid, LastFrame{3}: in main1 the clip has 2 frames"}},
                    Planted{"flagTwice",
                            [](Level& level) {
                              // Both rows are named, as either may be the copy. The box comes
                              // first because the cells are kept sorted by name. Nothing reads
                              // open2, so its loss adds no fault.
                              level.clips[1] = {"lid", Toggle{"open1"}, LastFrame{2}};
                            },
                            {"clip box, frame 1: sets open1, as clip lid does; if both may, list it in .sharedFlags",
                             "clip lid, frame 1: sets open1, as clip box does; if both may, list it in .sharedFlags"}},
                    Planted{"flagShared",
                            [](Level& level) {
                              level.clips[1] = {"lid", Toggle{"open1"}, LastFrame{2}};
                              // The same doubling as in the case before, but declared, so nothing
                              // is reported.
                              level.sharedFlags = {"open1"};
                            },
                            {}},
                    Planted{"flagSharedByOne",
                            [](Level& level) { level.sharedFlags = {"open2"}; },
                            {"shared flags: only clip lid sets open2"}}),
    [](const auto& info) { return info.param.mistake; });

// Each item's picture is child k of the group `items`, for item k.
struct ItemPictures : testing::Test {
  std::vector<std::string> faultsOf(const std::vector<Item>& items) const {
    const auto file = folder.write("items.svg", R"x(<svg><defs>
  <g id="items">
    <g/>
    <use href="#blueKey"/>
    <g id="lamp"/>
  </g>
  <g id="blueKey"/>
</defs></svg>)x");
    std::vector<std::string> faults;
    for (const TableFault& fault : itemPictureFaults({.items = items}, file, "items.svg"))
      faults.push_back(summary(fault));
    return faults;
  }

  support::ScratchFolder folder;
};

TEST_F(ItemPictures, MustBeNamedAsTheirItems) {
  EXPECT_EQ(faultsOf({{2, "Blue Key"}, {3, "Lamp"}}), std::vector<std::string>{});
  // A .picture takes the place of the name made from the item's name, and "lamp" matches as well
  // as "Lamp".
  EXPECT_EQ(faultsOf({{.id = 2, .name = "Key", .picture = "blueKey"}, {3, "lamp"}}), std::vector<std::string>{});
  // With the ids swapped both pictures are wrong, and the faults come in the order of the items,
  // not of their ids.
  EXPECT_EQ(faultsOf({{3, "Blue Key"}, {2, "Lamp"}}),
            (std::vector<std::string>{"item 3 (Blue Key): its picture, at items.svg:5, is lamp, not blueKey",
                                      "item 2 (Lamp): its picture, at items.svg:4, is blueKey, not lamp"}));
  // Three different faults: item 2's picture is not called key, item 3 would need the same picture
  // name as item 2, and item 4 has no fourth child in the group.
  EXPECT_EQ(faultsOf({{2, "Key"}, {3, "Key"}, {4, "Lamp"}}),
            (std::vector<std::string>{"item 2 (Key): its picture, at items.svg:4, is blueKey, not key",
                                      "item 3 (Key): is drawn as key, as item 2 is; set .picture to tell them apart",
                                      "item 4 (Lamp): has no picture in items.svg"}));
}

}  // namespace
