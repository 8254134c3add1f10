// The Farmhouse. The fire in the kitchen hearth gives the box with the way out; it takes cotton from the yard, the
// lighter, wood from the dresser's drawer and water from the flooded cellar, which the boards of the hall hide.

#include "runtime/table.h"

namespace levels {

using namespace runtime;

// Returns the level as a table in which flags carry progress from one clip to the next. The last
// link is iner5mc, in the Box's view, whose lock lists Clue4_saw and whose end ends the level. The
// Box comes from the fire. Clue4_saw comes from looking at the Cluepaper, which m3zm12 reveals
// once num12_corrected is set; that lock lists Clue3_saw, which the Camera's view sets after the
// Battery has been used in it. So two threads, the fire and the camera, must both be finished
// before the Box can open.
Level level07() {
  // Numbered on from 3, so the four shapes are 4 to 7 and Book is 12. The rules' flags use the
  // same numbers: DoorKey goes with i3_hit, the shapes with i4_hit to i7_hit, Crowbar with i8_hit,
  // Shovel with i9_hit and TinKey with i10_hit. Moving a name here leaves those strings behind,
  // and the list of shape flags below would then no longer fit the shapes' numbers.
  enum { DoorKey = 3, Diamond, Triangle, Square, Hexagon, Crowbar, Shovel, TinKey, Envelope, Book };
  // Goes on by hand from Book, which is 12, so a name added to the end of the first list would
  // share 13 with Camera and still compile. Box ends up as 21. The fire shows why the numbers
  // aren't an order of use: it takes Cotton, Lighter, Wood and Water, whose flags are i18_hit,
  // i15_hit, i17_hit and i20_hit. What sets the order is the row of the clip, with its rests at
  // 17, 39 and 74, and the same frames in the rules.
  enum { Camera = 13, Cluepaper, Lighter, Battery, Wood, Cotton, Pan, Water, Box };
  // The flags of all four shapes, kept in one place because five clips test them. The shapes can
  // go in in any order: each of m4zm19.c1 to c4 makes the test after its own last frame, so the
  // one that completes the set moves the panel to frame 2, whichever it is. The panel makes the
  // same test first in its own row, for a visit that begins with the shapes already in place. At
  // frame 2 the faces start as 2, 4, 1, 3 and any two may trade: swapping places 1 and 3, then 2
  // and 3, then 3 and 4 gives 1, 2, 3, 4.
  const Names shapesPlaced{"i4_hit", "i5_hit", "i6_hit", "i7_hit"};
  // Two clips, m3zm12 and m4zm15, have two rows each, told apart by OnlyIn: the close-up's row
  // holds the lock, and the main scene's row waits for that lock's flag and reveals the item. Keep
  // the flag the same in both. The drawer draw1 opens in two stages, each with a flag of its own
  // beside the lock's: num19_corrected starts it from frame 2 to its rest at 16, and
  // num20_corrected takes it on from 17 to the Wood. The shared flag num9_corrected is set from
  // two places, the scene zoom9 and the clip m2zm9, and two locks list it as a clue.
  return {
      .kind = Kind::LabelBound,
      .store = "escape9",
      .lockDelay = 0,
      .items = {{.id = DoorKey, .name = "Key", .picture = "doorKey"},
                {.id = Diamond, .name = "Object", .picture = "diamond"},
                {.id = Triangle, .name = "Object", .picture = "triangle"},
                {.id = Square, .name = "Object", .picture = "square"},
                {.id = Hexagon, .name = "Object", .picture = "hexagon"},
                {Crowbar, "Crowbar"},
                {Shovel, "Shovel"},
                {.id = TinKey, .name = "Key", .picture = "tinKey"},
                {.id = Envelope, .name = "Envelope", .view = "iner1"},
                {.id = Book, .name = "Book", .view = "iner2"},
                {.id = Camera, .name = "Camera", .view = "iner3"},
                {.id = Cluepaper, .name = "Cluepaper", .view = "iner4"},
                {Lighter, "Lighter"},
                {Battery, "Battery"},
                {Wood, "Wood"},
                {Cotton, "Cotton"},
                {Pan, "Pan"},
                {Water, "Water"},
                {.id = Box, .name = "Box", .view = "iner5"}},
      .closeUps = {{"main1", {1, 3, 4, 5, 6}},
                   {"main2", {9}},
                   {"main3", {12, 13}},
                   {"main4", {15, 16, 17, 19, 20}},
                   {"main5", {21, 22, 23}},
                   {"main6", {24, 25}},
                   {"main7", {26, 27}}},
      // clang-format off
      .scenes = {
          {"main1", {Reveals{DoorKey, "key1_taken", "m1zm1"}, Reveals{Diamond, "diamondobj_taken", "m1zm2"}}},
          {"main2", {Reveals{Square, "squareobj_taken", "m2zm10"}}},
          {"main3", {Reveals{Triangle, "triangleobj_taken", "m3zm11"}}},
          {"main4", {Reveals{Lighter, "lighter_taken", "m4zm18"}, Reveals{Hexagon, "hexagonobj_taken", "m4zm16"}}},
          {"main5", {Reveals{Cotton, "cotton_taken", "m5zm22"}}},
          {"main7", {Reveals{Pan, "pan_taken", "m7zm29"}}},
          {"zoom9", {Sets{"num9_corrected"}}},
          {"zoom16", {Sets{"num16_corrected"}}},
          {"zoom21", {Reveals{Crowbar, "crowbar_taken", "m5zm21.mc1"}, Reveals{Shovel, "shovel_taken", "m5zm21.mc"}}},
          {"zoom22", {Sets{"num22_corrected"}}},
          {"zoom24", {Sets{"num24_corrected"}}},
          {"zoom26", {Sets{"num26_corrected"}}},
          {"iner4", {Sets{"Clue4_saw"}}},
      },
      .clips = {
          // The hall, and the cellar under its boards.
          {"door1", UseTarget{"i3_hit"}, LastFrame{}},
          {"m1zm1", OnlyIn{"zoom1"}, DialLock{{6, 7, 8, 9, 5, 4, 3, 2}, {"num1_corrected", {"num9_corrected"}}},
                    LastFrame{}, GoesTo{"main1"}},
          {"m1zm3", UseTarget{"i8_hit"}, LastFrame{}, Once{"num3_corrected", {GoesTo{"zoom4"}}}},
          {"m1zm4", DialLock{{2, 5, 3, 4}, {"num4_corrected"}}, LastFrame{}, Once{"puzzlesolved4", {GoesTo{"main7"}}}},
          {"m1zm5", UseTarget{"i9_hit"}, LastFrame{}, Reveals{TinKey, "key2_taken"}},
          {"m1zm6", UseTarget{"i10_hit"}, LastFrame{}, Reveals{Envelope, "envelope_taken"}},
          // The parlour.
          {"m2zm7", ClickOpen{"num7_corrected"}, LastFrame{}, Reveals{Book, "book_taken"}},
          {"m2zm8", TapOpen{"num8_corrected"}, LastFrame{}},
          {"m2zm9", TapOpen{"num9_corrected"}, LastFrame{}},
          // The bedroom.
          {"m3zm12", OnlyIn{"zoom12"}, SequenceLock{6, {1, 2, 3, 4, 5, 6}, {"num12_corrected", {"Clue3_saw"}}, true},
                     LastFrame{}, GoesTo{"main3"}},
          {"m3zm12", OnlyIn{"main3"}, Waits{"num12_corrected"}, LastFrame{}, Reveals{Cluepaper, "cluepaper_taken"}},
          {"m3zm13", DialLock{{6, 8}, {"num13_corrected"}}, LastFrame{}, GoesTo{"main3"}},
          {"m3zm14", Waits{"num14_corrected"}, If{{"num13_corrected"}, {Sets{"num14_corrected"}, PlaysFrom{2}}},
                     LastFrame{}, Reveals{Camera, "camera_taken"}},
          // The kitchen.
          {"m4zm15", OnlyIn{"zoom15"}, DialLock{{2, 2, 11, 8, 4}, {"num15_corrected"}},
                     LastFrame{}, Removes{Book}, GoesTo{"main4"}},
          {"m4zm15", OnlyIn{"main4"}, Waits{"num15_corrected"}, LastFrame{2}, Reveals{Battery, "battery_taken"}},
          {"m4zm17", SequenceLock{6, {1, 2, 3, 4, 5, 6}, {"num17_corrected"}, true}, LastFrame{}, GoesTo{"main4"}},
          {"m4zm20", DialLock{{1, 3, 4, 2}, {"num20_corrected"}}, LastFrame{}, GoesTo{"main4"}},
          {"draw1", Waits{"num18_corrected"}, If{{"num19_corrected"}, {Sets{"num18_corrected"}, PlaysFrom{2}}},
                    Rest{16}, Waits{"puzzlesolved18"}, If{{"num20_corrected"}, {Sets{"puzzlesolved18"}, PlaysFrom{17}}},
                    LastFrame{}, Reveals{Wood, "wood_taken"}},
          {"fire", UseTarget{"i18_hit"}, Rest{17}, UseTarget{"i15_hit"}, Rest{39}, UseTarget{"i17_hit"},
                   Rest{74}, UseTarget{"i20_hit"}, LastFrame{}, Reveals{Box, "box_taken"}},
          // The shape panel, in the kitchen and in its close-up. Its photograph spent, the camera goes with the solve;
          // before the lock that the photograph opens, it stays.
          {"m4zm19", If{shapesPlaced, {JumpsTo{2}}}, UseTarget{},
                     Rest{2}, FaceSwap{.answer = {1, 2, 3, 4}, .neighbours = allPairsOf(4),
                                       .opens = {.flag = "num19_corrected", .then = {JumpsTo{3}}},
                                       .start = {2, 4, 1, 3}, .prefix = "i"},
                     LastFrame{3}, If{{"num12_corrected"}, {Removes{Camera}}}, GoesTo{"main4"}},
          {"m4zm19.c1", Waits{"i4_hit"}, LastFrame{}, If{shapesPlaced, {Moves{"m4zm19", 2}}}},
          {"m4zm19.c2", Waits{"i5_hit"}, LastFrame{}, If{shapesPlaced, {Moves{"m4zm19", 2}}}},
          {"m4zm19.c3", Waits{"i6_hit"}, LastFrame{}, If{shapesPlaced, {Moves{"m4zm19", 2}}}},
          {"m4zm19.c4", Waits{"i7_hit"}, LastFrame{}, If{shapesPlaced, {Moves{"m4zm19", 2}}}},
          // The yard and the barn.
          {"m5zm23", SequenceLock{5, {1, 2, 3, 4, 5}, {"num23_corrected", {"num22_corrected"}}, true},
                     LastFrame{}, Removes{Envelope}, GoesTo{"main5"}},
          {"m6zm24", Waits{"puzzlesolved24"}, If{{"num25_corrected"}, {Sets{"puzzlesolved24"}, PlaysFrom{2}}}, LastFrame{}},
          {"m6zm25", SequenceLock{.buttons = 3, .answer = {1, 2, 3, 3, 3, 1, 1, 2, 3, 1, 2},
                                  .opens = {"num25_corrected", {"num9_corrected"}}, .glows = true, .tallies = true},
                     LastFrame{}, GoesTo{"main6"}},
          // The cellar.
          {"draw2", Waits{"puzzlesolved27"}, If{{"num27_corrected"}, {Sets{"puzzlesolved27"}, PlaysFrom{2}}}, LastFrame{}},
          {"m7zm27", DialLock{{2, 4, 3, 5}, {"num27_corrected", {"num24_corrected"}}}, LastFrame{}, GoesTo{"main7"}},
          {"m7zm28", ClickOpen{"num28_corrected"}, LastFrame{}},
          {"m7zm30", Waits{"num4_corrected"}, Rest{14}, UseTarget{"i19_hit"}, LastFrame{}, Reveals{Water, "water_taken"}},
          // What the items show.
          {"iner1mc", ClickOpen{"Clue1_saw"}, LastFrame{}},
          {"iner2mc", ClickOpen{"Clue2_saw"}, LastFrame{}},
          {"iner3mc", Waits{"i16_hit"}, ClueSource{},
                      Rest{2}, Waits{"i16_hit"}, ClueSource{},
                      Rest{3}, UseTarget{"i16_hit"},
                      LastFrame{}, Sets{"Clue3_saw"}},
          {"iner5mc", SequenceLock{6, {1, 2, 3, 4, 5, 6}, {"Clue5_saw", {"Clue4_saw"}}, true}, LastFrame{}, EndsLevel{}},
      },
      .rules = {
          {"main1", "door1", {DoorKey}, "i3_hit"},
          {"zoom3", "m1zm3", {Crowbar}, "i8_hit"},
          {"zoom5", "m1zm5", {Shovel}, "i9_hit"},
          {"zoom6", "m1zm6", {TinKey}, "i10_hit"},
          // The hearth takes what a fire needs, in the order in which it needs it.
          {"main4", "fire", {Cotton}, "i18_hit"},
          {.scene = "main4", .target = "fire", .items = {Lighter}, .flag = "i15_hit", .frame = 17},
          {.scene = "main4", .target = "fire", .items = {Wood}, .flag = "i17_hit", .frame = 39},
          {.scene = "main4", .target = "fire", .items = {Water}, .flag = "i20_hit", .frame = 74},
          {.scene = "zoom19", .target = "m4zm19", .items = {Diamond}, .flag = "i4_hit", .then = {Plays{"m4zm19.c1"}}},
          {.scene = "zoom19", .target = "m4zm19", .items = {Triangle}, .flag = "i5_hit", .then = {Plays{"m4zm19.c2"}}},
          {.scene = "zoom19", .target = "m4zm19", .items = {Square}, .flag = "i6_hit", .then = {Plays{"m4zm19.c3"}}},
          {.scene = "zoom19", .target = "m4zm19", .items = {Hexagon}, .flag = "i7_hit", .then = {Plays{"m4zm19.c4"}}},
          {.scene = "main7", .target = "m7zm30", .items = {Pan}, .flag = "i19_hit", .frame = 14},
          {.scene = "iner3", .target = "iner3mc", .items = {Battery}, .flag = "i16_hit", .frame = 3},
      },
      // clang-format on
      .sharedFlags = {"num9_corrected"},
  };
}

}  // namespace levels
