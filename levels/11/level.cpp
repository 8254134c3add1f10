// The Butterfly House. Candlelight, a glass case of pinned butterflies and a tiled floor; the way out is the sliding
// picture behind the star panel, and every other thread leads to the star.

#include "levels/11/pressed_dials.h"
#include "runtime/table.h"

namespace levels {

using namespace runtime;

Level level11() {
  enum { Butterfly = 2, Magnet, DoorKey, Lighter, Handle, LeftWing, RightWing, Book, BoxKey, Star, Candle, LitCandle };
  const Names wingsPlaced{"i7_hit", "i8_hit"};
  const Names holdersWorked{"num45_corrected", "num48_corrected"};
  const engine::Glow chosenTile{.color = 0xff0000, .blur = 25};
  const engine::Glow slidingTile{.color = 0xffffff, .blur = 25};
  // The sliding picture's cells stand in two rows, `q1 q2 q3` over `q4 q6 q5`.
  const Neighbours sixCells{{1, 2}, {2, 3}, {1, 4}, {2, 6}, {3, 5}, {4, 6}, {5, 6}};
  const PuzzleLog swapLog{.letGo = "den", .tested = "checkfun", .solved = "success----------------"};
  const PuzzleLog slideLog{.armed = "func",
                           .tapped = "func2",
                           .tested = "checkkkkkk",
                           .solved = "succes----------------",
                           .moving = "t1=",
                           .intoGap = "t2="};
  return {
      .kind = Kind::LabelBound,
      .store = "esca11",
      .items = {{.id = Butterfly, .name = "Butterfly", .counted = true},
                {Magnet, "Magnet"},
                {.id = DoorKey, .name = "Key", .picture = "doorKey"},
                {Lighter, "Lighter"},
                {Handle, "Handle"},
                {.id = LeftWing, .name = "Image piece", .picture = "leftWing"},
                {.id = RightWing, .name = "Image piece", .picture = "rightWing"},
                {.id = Book, .name = "Book", .view = "iner2"},
                {.id = BoxKey, .name = "Key", .picture = "boxKey"},
                {Star, "Star"},
                {.id = Candle, .name = "Candle", .view = "iner1", .picture = "candle"},
                {.id = LitCandle, .name = "Candle", .picture = "litCandle"}},
      .spent = {"fire_taken", {Candle}},
      .closeUps = {{"main1", {2, 3}}, {"main2", {7, 9, 10}}, {"main3", {13, 15}}, {"main4", {19, 20, 22, 23}}},
      // clang-format off
      .scenes = {
          {"main2", {Reveals{Lighter, "lighter_taken", "obj1"}}},
          {"main3", {Reveals{LeftWing, "imgpiece1_taken", "obj2"}}},
          {"zoom7", {Sets{"num7_corrected"}}},
          {"zoom10", {Sets{"num10_corrected"}}},
      },
      .clips = {
          // The hall: the sewing box, the nine-wheel chest and the tile box.
          {"m1zm1", ClickOpen{"num1_corrected"}, LastFrame{}, Reveals{Butterfly, "butterfly1_taken"}},
          {"m1zm2", DialLock{{1, 2, 1, 2, 1, 2, 2, 2, 1}, {"num2_corrected", {"num7_corrected"}}},
                    LastFrame{}, Reveals{Magnet, "magnet_taken"}},
          // Set in order before the book has been read, the box names the book: the one on its lid glints.
          {"m1zm3", FaceSwap{.answer = {1, 2, 3}, .neighbours = allPairsOf(3),
                             .opens = {.flag = "num3_corrected", .clues = {"Clue2_saw"}, .then = {PlaysFrom{2}}, .delay = 0,
                                       .beforeClues = {Flashes{"mark"}}},
                             .start = {3, 1, 2}, .prefix = "q", .slides = Slide{chosenTile}, .log = swapLog},
                    LastFrame{}, Removes{Book}, Reveals{BoxKey, "key1_taken"}},
          // The study: the cabinet whose open door shows the wing chart, and the clock that wants its handle.
          {"m2zm8", ClickOpen{"num8_corrected"}, LastFrame{}},
          {"m2zm9", UseTarget{"i6_hit"}, LastFrame{}, Reveals{Butterfly, "butterfly2_taken"}},
          // The butterfly room: the glass case, the two dials, the wing lock and the door to the conservatory.
          {"m3zm12", UseTarget{"i2_hit"}, LastFrame{}, Reveals{Book, "book_taken"}},
          {"m3zm13", PressedDials{{3, 5}, {"num13_corrected", {"num10_corrected"}}},
                     LastFrame{}, Reveals{DoorKey, "key2_taken"}},
          {"m3zm15", DialLock{{5, 2, 3, 4}, {"num15_corrected", {"i13_hit"}}},
                     Rest{4}, If{wingsPlaced, {JumpsTo{12}}}, UseTarget{},
                     LastFrame{12}, Reveals{Star, "star_taken"}},
          {"m3zm15.c1", Waits{"i7_hit"}, LastFrame{}, If{wingsPlaced, {Plays{"m3zm15", 5}}}},
          {"m3zm15.c2", Waits{"i8_hit"}, LastFrame{}, If{wingsPlaced, {Plays{"m3zm15", 5}}}},
          {"door3", UseTarget{"i4_hit"}, LastFrame{2}},
          // The conservatory: the star panel over the sliding picture, the key box, four wall boxes and the lamp.
          // Once the star has carried its hollow aside, the sliding lock takes over, framed alike: its tiles never move
          // under a tap.
          {"m4zm22", ClickOpen{"num22_corrected"}, Rest{10}, UseTarget{"i11_hit"}, LastFrame{}, GoesTo{"zoom23"}},
          {"m4zm20", UseTarget{"i10_hit"}, LastFrame{},
                     Reveals{Candle, "candle_taken", "mc1"}, Reveals{RightWing, "imgpiece2_taken", "mc2"}},
          {"m4zm46", TapOpen{"num46_corrected"}, LastFrame{}},
          {"m4zm47", TapOpen{"num47_corrected"}, LastFrame{}},
          {"m4zm45", TapOpen{"puzzlesolved45"}, Rest{10}, UseTarget{"num45_corrected"},
                     LastFrame{}, PutsBack{Magnet}, If{holdersWorked, {Removes{Magnet}}}, Reveals{Handle, "handle_taken"}},
          {"m4zm48", TapOpen{"puzzlesolved48"}, Rest{10}, UseTarget{"num48_corrected"},
                     LastFrame{}, PutsBack{Magnet}, If{holdersWorked, {Removes{Magnet}}},
                     Reveals{Butterfly, "butterfly3_taken"}},
          {"light", UseTarget{"i13_hit"}, LastFrame{}},
          {"m4zm23", SlidingPuzzle{.answer = {1, 2, 3, 4, 5, 6}, .neighbours = sixCells,
                                   .opens = {.flag = "num23_corrected", .then = {JumpsTo{2}}, .delay = 0},
                                   .start = {5, 6, 4, 2, 3, 1}, .gap = 6, .slide = {slidingTile}, .prefix = "q",
                                   .log = slideLog},
                     LastFrame{2}, GoesTo{"main5"}},
          // The way out.
          {"m5zm30", Waits{"num30_corrected"}, Sets{"num30_corrected"}, PlaysFrom{2}, LastFrame{}, EndsLevel{}},
          // What the candle and the book show. Lit, the candle stands a moment and then goes to the inventory by
          // itself, in the unlit one's place: a candle left burning on the desk was taken for one already carried.
          {"iner1mc", UseTarget{"i5_hit"}, LastFrame{}, Gives{LitCandle, "fire_taken"}},
          {"iner2mc", ClickOpen{"Clue2_saw"}, LastFrame{}},
      },
      .rules = {
          // The room's rules answer a press on any of its use targets.
          {.scene = "main3", .target = "m3zm12", .items = {Butterfly}, .flag = "i2_hit", .count = 3},
          {"main3", "door3", {DoorKey}, "i4_hit"},
          {.scene = "zoom22", .target = "m4zm22", .items = {Star}, .flag = "i11_hit", .frame = 10},
          {"main4", "light", {LitCandle}, "i13_hit"},
          {"zoom9", "m2zm9", {Handle}, "i6_hit"},
          {"zoom20", "m4zm20", {BoxKey}, "i10_hit"},
          {.scene = "zoom15", .target = "m3zm15", .items = {LeftWing}, .flag = "i7_hit", .frame = 4,
           .then = {Plays{"m3zm15.c1"}}},
          {.scene = "zoom15", .target = "m3zm15", .items = {RightWing}, .flag = "i8_hit", .frame = 4,
           .then = {Plays{"m3zm15.c2"}}},
          {.scene = "iner1", .target = "iner1mc", .items = {Lighter}, .flag = "i5_hit", .locksInput = true},
          // One magnet serves both holders, so each answers only a press on itself.
          {.scene = "zoom19", .target = "m4zm45", .items = {Magnet}, .flag = "num45_corrected", .frame = 10,
           .zone = "m4zm45", .keepsItem = true},
          {.scene = "zoom19", .target = "m4zm48", .items = {Magnet}, .flag = "num48_corrected", .frame = 10,
           .zone = "m4zm48", .keepsItem = true},
      },
      // clang-format on
  };
}

}  // namespace levels
