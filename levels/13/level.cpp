// The House of Bees. The young queen is shut in a gilded cage in the great hall of the hive, and its lock takes three
// diamonds. Five horns blown on their stand, a picture made whole in the gallery and the keys of seven locks lead to
// them.

#include "runtime/table.h"

namespace levels {

using namespace runtime;

Level level13() {
  enum { Horn = 2, Diamond, BeeHead, Key, LeftPiece, RightPiece };
  const Names picturePlaced{"i6_hit", "i7_hit"};
  return {
      .kind = Kind::LabelBound,
      .store = "esc10",
      // The two halves of the gallery's picture share a name; each shows its own half.
      .items = {{.id = Horn, .name = "Horn", .counted = true},
                {.id = Diamond, .name = "Diamond", .counted = true},
                {BeeHead, "Bee Head"},
                {Key, "Key"},
                {.id = LeftPiece, .name = "Image piece", .picture = "leftPiece"},
                {.id = RightPiece, .name = "Image piece", .picture = "rightPiece"}},
      .closeUps = {{"main3", {1, 2}}, {"main4", {3}}, {"main5", {5}}, {"main6", {7, 8}}, {"main7", {10, 14}}},
      // clang-format off
      .scenes = {
          {"main3", {Reveals{Horn, "horn1_taken", "obj1"}, Reveals{Horn, "horn2_taken", "obj2"}}},
          {"main5", {Reveals{Horn, "horn5_taken", "obj5"}}},
          {"main6", {Reveals{Horn, "horn3_taken", "obj3"}}},
          {"main8", {Reveals{Horn, "horn4_taken", "obj4"}}},
      },
      .clips = {
          // The great hall: the queen's cage, and below it the lock plate that takes the three diamonds.
          {"diamond", UseTarget{"i3_hit"}, LastFrame{}, Sets{"num22_corrected"}, Starts{"cage"}},
          {"cage", Waits{"num20_corrected"},
                   If{{"num22_corrected"}, {Sets{"num20_corrected"}, LocksInput{}, PlaysFrom{2}}},
                   LastFrame{}, EndsLevel{}},
          // The nursery: the doll that wants its head, and the door that it opens.
          {"doll", UseTarget{"i4_hit"}, LastFrame{}, Starts{"door2"}},
          {"door2", Waits{"i4_hit"}, LastFrame{2}},
          // The parlour: the armchair in front of the tiles, and the cabinet with the creatures' buttons.
          {"chair", ClickOpen{"num2_corrected"}, LastFrame{}},
          {"m1zm1", SequenceLock{.buttons = 6, .answer = {1, 2, 3, 4, 5, 6},
                                 .opens = {"num1_corrected", {"num30_corrected"}}, .glows = true},
                    LastFrame{}, GoesTo{"main3"}},
          {"m3zm1", opensAfter("num1_corrected", "puzzlesolved1"), LastFrame{}, Reveals{Diamond, "diamond1_taken"}},
          // The honey kitchen: the locked door, and the chest of honey drops, worked in the room as well.
          {"door4", UseTarget{"i5_hit"}, LastFrame{}},
          {"m4zm3", DialLock{{5, 4, 3, 2}, {"num3_corrected", {"num32_corrected"}}},
                    LastFrame{}, Reveals{Diamond, "diamond2_taken"}},
          // The music room: the horn stand, and the cabinet of flower dials.
          {"horn", UseTarget{"i2_hit"}, LastFrame{}, Sets{"num30_corrected"}},
          {"m5zm5", DialLock{{6, 5, 4, 3, 2, 1}, {"num5_corrected", {"num32_corrected"}}}, LastFrame{}, GoesTo{"main5"}},
          {"m5zm6", opensAfter("num5_corrected", "num6_corrected"), LastFrame{}, Reveals{BeeHead, "doll_taken"}},
          // The conservatory: the garden door's flower panel, and the planter chest of tiles.
          {"m6zm8", SequenceLock{.buttons = 6, .answer = {1, 2, 3, 4, 5, 6}, .opens = {"num8_corrected"}, .glows = true},
                    LastFrame{}, GoesTo{"main6"}},
          {"door6", Waits{"num8_corrected"}, LastFrame{2}},
          {"m6zm77", DialLock{{4, 2, 2, 4, 4, 2, 2, 2, 4}, {"num7_corrected", {"num2_corrected"}}},
                     LastFrame{}, GoesTo{"main6"}},
          {"m6zm7", opensAfter("num7_corrected", "puzzlesolved7"), LastFrame{}, Reveals{Diamond, "diamond3_taken"}},
          // The honey store: the charm chest, worked in the room as well, the great jar's pipes and the wall box.
          {"m9zm14", DialLock{{2, 1, 4, 3}, {"num14_corrected", {"num8_corrected"}}}, LastFrame{}, Reveals{Key, "key1_taken"}},
          {"m7zm10", SequenceLock{.buttons = 4, .answer = {1, 1, 4, 2, 3, 2, 4, 3},
                                  .opens = {"num10_corrected", {"i5_hit"}}, .tallies = true},
                     LastFrame{}, GoesTo{"main7"}},
          {"jar", opensAfter("num10_corrected", "puzzlesolved10"), LastFrame{}, Reveals{RightPiece, "imgpiece2_taken"}},
          {"m7zm11", Waits{"num11_corrected"}, OnTap{"btn", {Sets{"num11_corrected"}, PlaysFrom{2}}},
                     LastFrame{}, Reveals{LeftPiece, "imgpiece1_taken"}},
          // The gallery: the picture takes its two halves in either order, and once whole opens the cupboard below.
          {"m8zm12", If{picturePlaced, {JumpsTo{2}}}, UseTarget{}, LastFrame{2}, Starts{"door8"}},
          {"m8zm12.c1", Waits{"i6_hit"}, LastFrame{}, If{picturePlaced, {Moves{"m8zm12", 2}}}},
          {"m8zm12.c2", Waits{"i7_hit"}, LastFrame{}, If{picturePlaced, {Moves{"m8zm12", 2}}}},
          {"door8", If{picturePlaced, {JumpsTo{2}}}, LastFrame{2}, Sets{"num32_corrected"}},
      },
      .rules = {
          {"main4", "door4", {Key}, "i5_hit"},
          {"main2", "doll", {BeeHead}, "i4_hit"},
          {.scene = "main1", .target = "diamond", .items = {Diamond}, .flag = "i3_hit", .count = 3},
          {.scene = "main5", .target = "horn", .items = {Horn}, .flag = "i2_hit", .count = 5},
          {.scene = "main8", .target = "m8zm12", .items = {LeftPiece}, .flag = "i6_hit", .then = {Plays{"m8zm12.c1"}}},
          {.scene = "main8", .target = "m8zm12", .items = {RightPiece}, .flag = "i7_hit", .then = {Plays{"m8zm12.c2"}}},
      },
      // clang-format on
  };
}

}  // namespace levels
