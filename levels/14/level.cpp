// The Glass House. A modern house of concrete and glass at noon, locked from inside: the garage door rolls up only
// when the exit panel beside it has its three buttons back and its three pictures set. Eight batteries wake a tablet
// whose screen opens the pivot door to the back of the house; a rain-water tank, a stained tile picture and two stars
// lead on from there.

#include "runtime/table.h"

namespace levels {

using namespace runtime;

Level level14() {
  enum {
    Battery = 2,
    SilverKey,
    RedButton,
    YellowButton,
    BrassKey,
    Tablet,
    Jar,
    Water,
    CluePaper,
    Valve,
    StainRemover,
    Brush,
    Star,
    BlueButton,
    Lever
  };
  const Names buttonsIn{"i4_hit", "i5_hit", "i15_hit"};
  return {
      .kind = Kind::LabelBound,
      .store = "escap15",
      // Two keys and three buttons share their names; their pictures tell them apart.
      .items = {{.id = Battery, .name = "Battery", .counted = true},
                {.id = SilverKey, .name = "Key", .picture = "silverKey"},
                {.id = RedButton, .name = "Button", .picture = "redButton"},
                {.id = YellowButton, .name = "Button", .picture = "yellowButton"},
                {.id = BrassKey, .name = "Key", .picture = "brassKey"},
                {.id = Tablet, .name = "Tablet", .view = "iner1"},
                {Jar, "Jar"},
                {Water, "Water"},
                {.id = CluePaper, .name = "Clue paper", .view = "iner2"},
                {Valve, "Valve"},
                {StainRemover, "Stain remover"},
                {Brush, "Brush"},
                {.id = Star, .name = "Star", .counted = true},
                {.id = BlueButton, .name = "Button", .picture = "blueButton"},
                {Lever, "Lever"}},
      .closeUps = {{"main1", {1}},
                   {"main2", {3, 4}},
                   {"main3", {7, 8}},
                   {"main4", {13}},
                   {"main5", {15, 16}},
                   {"main6", {19, 20, 21}},
                   {"main7", {23, 24}}},
      // clang-format off
      .scenes = {
          {"main1", {Reveals{Battery, "battery1_taken", "obj1"}, Reveals{Battery, "battery2_taken", "obj2"}}},
          {"main2", {Reveals{Battery, "battery3_taken", "obj3"}, Reveals{Battery, "battery4_taken", "obj4"},
                     Reveals{Battery, "battery5_taken", "obj5"}}},
          {"main3", {Reveals{Battery, "battery6_taken", "obj6"}, Reveals{Battery, "battery7_taken", "obj7"},
                     Reveals{Battery, "battery8_taken", "obj8"}}},
          {"main5", {Reveals{Jar, "jar_taken", "obj9"}, Reveals{Lever, "lever_taken", "obj10"}}},
          {"main6", {Reveals{Brush, "brush_taken", "obj11"}}},
          // Looked at and noted: the bookshelf for the desk safe, the cacti for the post box.
          {"zoom4", {Sets{"num4_corrected"}}},
          {"zoom20", {Sets{"num20_corrected"}}},
      },
      .clips = {
          // The hall: the pivot door to the back of the house, and its keypad, which the tablet's screen answers.
          {"door1", Waits{"num1_corrected"}, LastFrame{2}},
          {"m1zm1", SequenceLock{.buttons = 9, .answer = {3, 2, 8, 6},
                                 .opens = {.flag = "num1_corrected", .clues = {"Clue1_saw"}, .removes = Tablet}},
                    LastFrame{}, GoesTo{"main1"}},
          // The study: the desk safe that the bookshelf answers, and the cabinet that takes the brass key.
          {"m2zm3", DialLock{{8, 1, 9}, {"num3_corrected", {"num4_corrected"}}},
                    LastFrame{}, Reveals{SilverKey, "key1_taken"}},
          {"m2zm5", UseTarget{"i6_hit"}, LastFrame{}, Reveals{RedButton, "redbtn_taken"}},
          // The kitchen: the blind over the niche, the box on the counter, the wall cupboard and the espresso machine.
          {"m3zm7", ClickOpen{"num7_corrected"}, LastFrame{}},
          {"m3zm8", DialLock{{2, 4, 3, 4}, {"num8_corrected", {"i16_hit"}}},
                    LastFrame{}, Reveals{YellowButton, "yellowbtn_taken"}},
          {"m3zm9", UseTarget{"i3_hit"}, LastFrame{}, Reveals{Tablet, "tablet_taken"}},
          {"m3zm10", UseTarget{"i9_hit"}, LastFrame{}, Reveals{Valve, "valve_taken"}},
          // The lounge: the cushion on the sofa, and the display that takes the two stars.
          {"m4zm12", ClickOpen{"num12_corrected"}, LastFrame{}, Reveals{CluePaper, "cluepaper1_taken"}},
          {"m4zm13", UseTarget{"i14_hit"}, LastFrame{}, Reveals{BlueButton, "bluebtn_taken"}},
          // The bathroom: the mirror cabinet that the clue paper answers, the stained picture, the rain-water tank.
          {"m5zm15", SequenceLock{.buttons = 3, .answer = {3, 1, 2, 2, 3, 1},
                                  .opens = {.flag = "num15_corrected", .clues = {"Clue2_saw"}, .removes = CluePaper}},
                     LastFrame{}, Reveals{StainRemover, "cleaner_taken"}},
          {"m5zm16", UseTarget{"i12_hit"}, Rest{17}, UseTarget{"i13_hit"}, LastFrame{}, Sets{"num16_corrected"}},
          // Two children named `mc`: the jar of water under the tap on frame 30, the key in the drained tank last.
          {"m5zm17", UseTarget{"i8_hit"}, Rest{30}, Reveals{Water, "water_taken"}, UseTarget{"i11_hit"},
                     LastFrame{}, Reveals{BrassKey, "key2_taken"}},
          // The terrace: the post box that the cacti answer, and the pump panel that takes the lever.
          {"m6zm19", DialLock{{5, 4, 3, 2}, {"num19_corrected", {"num20_corrected"}}}, LastFrame{}, GoesTo{"main6"}},
          {"m6zm119", opensAfter("num19_corrected", "puzzlesolved19"), LastFrame{}, Reveals{Star, "star1_taken"}},
          {"m6zm21", UseTarget{"i16_hit"}, LastFrame{}},
          // The studio: the cabinet that the cleaned picture answers, the exit panel and the garage door. The panel
          // takes its three buttons, then asks for its three pictures in turn; the room's copy only shows them.
          {"m7zm23", DialLock{{2, 1, 2, 1, 2, 1, 1, 1, 2, 2, 2, 1}, {"num23_corrected", {"i13_hit"}}},
                     LastFrame{}, GoesTo{"main7"}},
          {"m7zm123", opensAfter("num23_corrected", "puzzlesolved23"), LastFrame{}, Reveals{Star, "star2_taken"}},
          {"m7zm24", If{buttonsIn, {JumpsTo{2}}}, UseTarget{},
                     Rest{2}, DialLock{{1, 1, 2, 1, 1, 2, 2, 2, 2}, {"num31_corrected"}},
                     Rest{6}, DialLock{.answer = {1, 2, 1, 1, 2, 1, 2, 2, 2},
                                       .opens = {.flag = "num32_corrected", .label = "p2"}, .prefix = "q"},
                     Rest{10}, DialLock{.answer = {2, 1, 2, 1, 2, 1, 1, 1, 1},
                                        .opens = {.flag = "num24_corrected", .label = "p3"}, .prefix = "w"},
                     LastFrame{}, GoesTo{"main7"}},
          {"m7zm24.c1", Waits{"i4_hit"}, LastFrame{}, If{buttonsIn, {Moves{"m7zm24", 2}}}},
          {"m7zm24.c2", Waits{"i5_hit"}, LastFrame{}, If{buttonsIn, {Moves{"m7zm24", 2}}}},
          {"m7zm24.c3", Waits{"i15_hit"}, LastFrame{}, If{buttonsIn, {Moves{"m7zm24", 2}}}},
          {"door7", opensAfter("num24_corrected", "num25_corrected"), LastFrame{}, EndsLevel{}},
          // The tablet takes all eight batteries at once; its screen then asks for the niche's faces.
          {"iner1mc", UseTarget{"i2_hit"},
                      Rest{50}, DialLock{{2, 1, 1, 2, 1, 2, 1, 1}, {"Clue1_saw", {"num7_corrected"}}}, LastFrame{}},
          {"iner2mc", ClickOpen{"Clue2_saw"}, LastFrame{}},
      },
      .rules = {
          {.scene = "zoom24", .target = "m7zm24", .items = {RedButton}, .flag = "i4_hit", .then = {Plays{"m7zm24.c1"}}},
          {.scene = "zoom24", .target = "m7zm24", .items = {YellowButton}, .flag = "i5_hit", .then = {Plays{"m7zm24.c2"}}},
          {.scene = "zoom24", .target = "m7zm24", .items = {BlueButton}, .flag = "i15_hit", .then = {Plays{"m7zm24.c3"}}},
          {.scene = "iner1", .target = "iner1mc", .items = {Battery}, .flag = "i2_hit", .count = 8},
          {.scene = "zoom13", .target = "m4zm13", .items = {Star}, .flag = "i14_hit", .count = 2},
          {"zoom21", "m6zm21", {Lever}, "i16_hit"},
          {"main2", "m2zm5", {BrassKey}, "i6_hit"},
          {"main3", "m3zm9", {SilverKey}, "i3_hit"},
          {"main3", "m3zm10", {Water}, "i9_hit"},
          {.scene = "main5", .target = "m5zm17", .items = {Jar}, .flag = "i8_hit", .zone = "m5zm17"},
          {.scene = "main5", .target = "m5zm17", .items = {Valve}, .flag = "i11_hit", .frame = 30, .zone = "m5zm17",
           .needs = {"water_taken"}},
          {"zoom16", "m5zm16", {StainRemover}, "i12_hit"},
          {.scene = "zoom16", .target = "m5zm16", .items = {Brush}, .flag = "i13_hit", .frame = 17},
      },
      // clang-format on
  };
}

}  // namespace levels
