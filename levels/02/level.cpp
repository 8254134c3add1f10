// The Tiled Bathroom. One chain of four locks, each clue uncovered by the tool that the lock before it held.

#include "runtime/table.h"

namespace levels {

using namespace runtime;

// The locks fall in the order puzzlesolved4 to puzzlesolved1. The dial on screw releases
// thirdClue, which sets Clue3_saw for liquidLock. Liquid and then GlassWiper, used on glass, lead
// to Clue2_saw for wheelLock. Wheel, used on bath, raises obj_hit5, which win waits for before it
// sets Clue1_saw for bladeLock. Blade is then used on the pipe, and IronPipe on the door.
Level level02() {
  // Coin is 2 and IronPipe 7, and each item's rule raises the obj_hit flag with that item's id,
  // such as obj_hit4 for Liquid. A new item belongs at the end, or the ids after it shift away
  // from the flags written as text.
  enum { Coin = 2, GlassWiper, Liquid, Wheel, Blade, IronPipe };
  // The wiper's rule gives frame 25, the same number as the Rest between the two UseTargets of
  // glass, so both must change together. The door's zone hit2 likewise stands in its clip and in
  // its rule.
  return {
      .kind = Kind::FrameBound,
      .store = "escape22",
      .flashes = true,
      .backCue = "close",
      .items = {{Coin, "Coin"},
                {GlassWiper, "Glass Wiper"},
                {Liquid, "Liquid"},
                {Wheel, "Wheel"},
                {Blade, "Blade"},
                {IronPipe, "Iron Pipe"}},
      .closeUps = {{"main1", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}}},
      .scenes = {{"zoom9", {Sets{"Clue4_saw"}}}},
      // clang-format off
      .clips = {
          {"coinDrawer", Toggle{"open1"}, LastFrame{5}},
          {"wiperDrawer", Toggle{"open2"}, LastFrame{5}},
          {"clueDrawer", Toggle{"open3"}, LastFrame{5}},
          {"screw", UseTarget{"obj_hit2"},
                    Rest{10}, DialLock{.answer = {2, 4, 5, 3}, .opens = {.flag = "puzzlesolved4",
                                       .clues = {"Clue4_saw"}, .then = {GoesTo{"main1"}}}, .distinct = true},
                    LastFrame{13}},
          {"thirdClue", Waits{"puzzlesolved4"}, LastFrame{2}, Sets{"Clue3_saw"}},
          {"liquidLock", DialLock{{4, 8, 5, 3}, {.flag = "puzzlesolved3", .clues = {"Clue3_saw"}, .pays = true}},
                         LastFrame{10}},
          {"glass", UseTarget{"obj_hit4"}, Rest{25}, UseTarget{"obj_hit3"}, LastFrame{45}, Sets{"Clue2_saw"}},
          {"wheelLock", DialLock{{8, 5, 2, 6}, {.flag = "puzzlesolved2", .clues = {"Clue2_saw"}, .pays = true}},
                        LastFrame{10}},
          {"bath", UseTarget{"obj_hit5"}, Passing{59}, Plays{"win"}, LastFrame{60}},
          {"win", Waits{"obj_hit5"}, LastFrame{15}, Sets{"Clue1_saw"}},
          {"bladeLock", DialLock{{4, 7, 6}, {.flag = "puzzlesolved1", .clues = {"Clue1_saw"}, .pays = true}},
                        LastFrame{10}},
          {"pipe", UseTarget{"obj_hit6"}, LastFrame{40}},
          {"door", UseTarget{"obj_hit7", "hit2"}, LastFrame{44}, EndsLevel{}},
      },
      .rules = {
          {.scene = "main1", .target = "bath", .items = {Wheel}, .flag = "obj_hit5", .zone = "hit1"},
          {.scene = "main1", .target = "door", .items = {IronPipe}, .flag = "obj_hit7", .zone = "hit2"},
          {"zoom3", "pipe", {Blade}, "obj_hit6"},
          {"zoom4", "glass", {Liquid}, "obj_hit4"},
          {.scene = "zoom4", .target = "glass", .items = {GlassWiper}, .flag = "obj_hit3", .frame = 25},
          {"zoom6", "screw", {Coin}, "obj_hit2"},
      },
      // clang-format on
  };
}

}  // namespace levels
