// The Rocket Base. Seven buttons open the store, the mended rocket gives a chip, and the programmed chip launches it.

#include "levels/04/pattern_grid.h"
#include "runtime/table.h"

namespace levels {

using namespace runtime;

// Several chains meet at the launch. The cub dial raises open1, which starts signal, and that sets
// Clue1_saw for threeButtons. On tilePanel the dial comes before the tiles, whose puzzlesolved6
// the door needs to open. Chip, used on the door, raises obj_hit12, which the grid lists beside
// Clue7_saw; the grid's puzzlesolved7 lets the door go on, until it waits for obj_taken11, the
// flag numbered for ProgramedChip. The chip clip has two dials of its own ahead of the place where
// ProgramedChip is used, and the resulting obj_hit11 starts launch.
Level level04() {
  // Only the ends of the button range have names; the items and the mag rule write 2 to 8 as plain
  // numbers. The other ids follow from LastButton: RocketTop is 9, ScrewDriver 10, ProgramedChip
  // 11, Chip 12 and Shovel 13, each matching the obj_hit flag in its rule. Raising LastButton to 9
  // would make RocketTop 10 while its rule still raised obj_hit9. No item has id 1, which leaves
  // obj_hit1 free to mean that all seven buttons are in, and storeDoor waits for it.
  enum { FirstButton = 2, LastButton = 8, RocketTop, ScrewDriver, ProgramedChip, Chip, Shovel };
  // Numbers in the clips and the rules have to agree. The rules for chip and door give frames 30
  // and 2, the Rest just ahead of the matching UseTarget, and the mag rule jumps to 2, where its
  // SequenceLock follows. That lock's answer holds each number from 1 to 7 once, so it counts the
  // seven buttons from 1 and does not use their item ids, 2 to 8.
  return {
      .kind = Kind::FrameBound,
      .store = "escape",
      .playErasesUnsavedGame = false,
      .setUpDelay = 10,
      .items = {{.id = 2, .name = "Button", .picture = "starButton"},
                {.id = 3, .name = "Button", .picture = "earthButton"},
                {.id = 4, .name = "Button", .picture = "sunButton"},
                {.id = 5, .name = "Button", .picture = "cometButton"},
                {.id = 6, .name = "Button", .picture = "moonButton"},
                {.id = 7, .name = "Button", .picture = "satelliteButton"},
                {.id = 8, .name = "Button", .picture = "ringedPlanetButton"},
                {RocketTop, "Rocket Top"},
                {ScrewDriver, "Screw Driver"},
                {.id = ProgramedChip, .name = "Programed Chip", .picture = "programmedChip"},
                {.id = Chip, .name = "Chip", .picture = "blankChip"},
                {Shovel, "Shovel"}},
      .closeUps =
          {{"main1", {1, 2, 3}}, {"main2", {4, 13, 14}}, {"main3", {5}}, {"main4", {6, 7, 8}}, {"main5", {9, 10, 11}}},
      // clang-format off
      .scenes = {
          {"main1", {Sets{"Clue4_saw"}, Sets{"Clue6_saw"}}},
          {"main2", {Sets{"Clue2_saw"}}},
          {"main5", {Sets{"Clue7_saw"}}},
          {"main6", {Sets{"Clue3_saw"}, Sets{"Clue5_saw"}}},
      },
      .clips = {
          {"mag", Sockets{FirstButton, LastButton},
                  Rest{2}, SequenceLock{.buttons = 7, .answer = {3, 6, 2, 5, 7, 1, 4}, .opens = {.flag = "open8",
                                        .clues = {"Clue2_saw"}, .then = {GoesTo{"main5"}}}, .glows = true},
                  LastFrame{3}},
          {"storeDoor", Waits{"obj_hit1"}, LastFrame{2}},
          {"soil", UseTarget{"obj_hit13"}, LastFrame{55}},
          {"roc", UseTarget{"obj_hit9", "hit2"}, LastFrame{10}},
          {"twoButtons", SequenceLock{2, {2, 2, 1, 2, 1, 2}, {.flag = "puzzlesolved4", .clues = {"Clue4_saw"}}},
                         LastFrame{15}},
          {"cub", UseTarget{"obj_hit10"},
                  Rest{55}, DialLock{.answer = {3, 5, 2, 4}, .opens = {"open1"}, .distinct = true},
                  LastFrame{60}},
          {"signal", If{{"open1"}, {PlaysFrom{2}}}, Passing{120}, Sets{"Clue1_saw"}},
          {"threeButtons", SequenceLock{3, {2, 3, 1, 3, 1}, {.flag = "puzzlesolved1", .clues = {"Clue1_saw"}}},
                           LastFrame{10}},
          {"tilePanel", DialLock{{7, 2, 5, 4}, {.flag = "puzzlesolved5", .clues = {"Clue5_saw"}}},
                        Rest{10}, TileSwap{{6, 4, 1, 3, 5, 2}, chainOf(6),
                                           {.flag = "puzzlesolved6", .clues = {"Clue6_saw"}}, "M"},
                        LastFrame{15}},
          {"tilesSolved", Waits{"puzzlesolved6"}, LastFrame{2}},
          {"door", Toggle{.flag = "open2", .needs = {"puzzlesolved6"}, .shuts = false},
                   Rest{2}, UseTarget{"obj_hit12"},
                   Rest{10}, Waits{"puzzlesolved7"},
                   Rest{11}, Waits{"obj_taken11"},
                   LastFrame{15}},
          {"grid", PatternGrid{.patterns = {{1, 2, 3, 4, 5, 9, 13, 17},
                                            {2, 3, 4, 6, 8, 9, 10, 12, 13, 16, 17, 18, 19, 20},
                                            {1, 2, 3, 4, 5, 8, 9, 12, 13, 16, 17, 20},
                                            {1, 5, 9, 10, 11, 12, 13, 16, 17, 18, 19, 20}},
                               .opens = {.flag = "puzzlesolved7", .clues = {"Clue7_saw", "obj_hit12"}, .delay = 500}},
                   LastFrame{2}},
          {"chip", DialLock{{8, 5, 4, 7, 3}, {.flag = "puzzlesolved2", .clues = {"Clue2_saw"}}},
                   Rest{15}, DialLock{.answer = {4, 2, 3, 2},
                                      .opens = {.flag = "puzzlesolved3", .clues = {"Clue3_saw"}}, .prefix = "M"},
                   Rest{30}, UseTarget{"obj_hit11"},
                   LastFrame{60}, GoesTo{"main7"}},
          {"launch", If{{"obj_hit11"}, {PlaysFrom{2}}}, LastFrame{160}, EndsLevel{}},
      },
      .rules = {
          {.scene = "main1", .target = "soil", .items = {Shovel}, .flag = "obj_hit13", .zone = "hit1"},
          {.scene = "main1", .target = "roc", .items = {RocketTop}, .flag = "obj_hit9", .zone = "hit2"},
          {"zoom1", "cub", {ScrewDriver}, "obj_hit10"},
          {.scene = "zoom2", .target = "chip", .items = {ProgramedChip}, .flag = "obj_hit11", .frame = 30},
          {.scene = "zoom8", .target = "door", .items = {Chip}, .flag = "obj_hit12", .frame = 2},
          {.scene = "zoom11", .target = "mag", .items = {2, 3, 4, 5, 6, 7, 8}, .flag = "obj_hit#",
           .then = {FillsSocket{}, If{flagRun("obj_hit", FirstButton, LastButton), {Sets{"obj_hit1"}, JumpsTo{2}}}}},
      },
      // clang-format on
  };
}

}  // namespace levels
