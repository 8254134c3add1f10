// The Musician's Room. Three threads each end in a fuse, and the three fuses power the door.

#include "runtime/table.h"

namespace levels {

using namespace runtime;

// The amplifier lists two clues: clk sets Clue1_saw once ClockRope has been used on it, and the
// songbook gives Clue2_saw. Stick is used in iner1, the view that the Box item names, and the Box
// is listed as spent under obj_taken7, which carries the number of GitarTool. The door tests
// obj_hit2 alone, the flag of the rule that takes three fuses.
Level level03() {
  // Ids run from 2 for Fuse to 9 for Box, and the aliases add more ids for the counted items.
  // Fuses are 2, 11 and 12, which matches the count of 3 in their rule; plates are 3 and 13, which
  // matches 2. One more enumerator at the end would take the free 10, but a second would collide
  // with alias 11.
  enum { Fuse = 2, Plate, Ladder, ClockRope, Stick, GitarTool, Key, Box };
  // The fuse rule's frame and the Rest in the fuse clip are both 2 and have to stay equal.
  return {
      .kind = Kind::FrameBound,
      .store = "esc2",
      .playErasesUnsavedGame = false,
      .flashes = true,
      .backCue = "close",
      .items = {{.id = Fuse, .name = "Fuse", .counted = true},
                {.id = Plate, .name = "Plate", .counted = true},
                {Ladder, "Ladder"},
                {ClockRope, "Clock Rope"},
                {Stick, "Stick"},
                {GitarTool, "Gitar Tool"},
                {Key, "Key"},
                {.id = Box, .name = "Box", .view = "iner1"}},
      .aliases = {{11, Fuse}, {12, Fuse}, {13, Plate}},
      .spent = {"obj_taken7", {Box}},
      .closeUps = {{"main1", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}}},
      // clang-format off
      .clips = {
          {"bench", Toggle{"open1"}, LastFrame{5}},
          {"violinCase", Toggle{"open2"}, LastFrame{5}},
          {"cymbalCase", Toggle{"open3"}, LastFrame{5}},
          {"player", Toggle{"open4"}, LastFrame{5}},
          {"lad", UseTarget{"obj_hit4"}, LastFrame{5}},
          {"dra", UseTarget{"obj_hit8"}, LastFrame{15}},
          {"mon", UseTarget{"obj_hit3"}, LastFrame{6}},
          {"bia", UseTarget{"obj_hit7"}, LastFrame{7}},
          {"box", UseTarget{"obj_hit6"}, LastFrame{9}},
          {"clk", UseTarget{"obj_hit5"}, LastFrame{5}, Sets{"Clue1_saw"}},
          {"songbook", ClueSource{.flag = "Clue2_saw", .staysOpen = false}, LastFrame{5}},
          {"amplifier", DialLock{{2, 4, 3, 6},
                                 {.flag = "puzzlesolved1", .clues = {"Clue1_saw", "Clue2_saw"}, .pays = true}},
                        LastFrame{15}},
          {"fuse", Toggle{.flag = "open5", .shuts = false}, Rest{2}, UseTarget{"obj_hit2"}, LastFrame{5}},
          {"door", If{{"obj_hit2"}, {PlaysFrom{2}}}, LastFrame{6}, EndsLevel{}},
      },
      .rules = {
          {"main1", "lad", {Ladder}, "obj_hit4"},
          {"zoom1", "dra", {Key}, "obj_hit8"},
          {.scene = "zoom2", .target = "mon", .items = {Plate}, .flag = "obj_hit3", .count = 2},
          {"zoom3", "bia", {GitarTool}, "obj_hit7"},
          {.scene = "zoom4", .target = "fuse", .items = {Fuse}, .flag = "obj_hit2", .frame = 2, .count = 3},
          {"zoom5", "clk", {ClockRope}, "obj_hit5"},
          {"iner1", "box", {Stick}, "obj_hit6"},
      },
      // clang-format on
  };
}

}  // namespace levels
