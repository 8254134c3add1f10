// The Doll Collector. The way out needs only the phone and the heart; every other thread opens a room on the way to
// them.

#include "runtime/table.h"

namespace levels {

using namespace runtime;

// Returns the level as one table whose parts are tied together by flag names. A rule names the
// flag for an item's use, a clip's UseTarget or Waits names the same flag, and a lock can list it
// among its clues. Read backwards from EndsLevel: the lock of m4zm11 lists i7_hit, which belongs
// to using the Heart on m8zm20; the Heart is revealed by m5zm14, whose lock lists Clue1_saw; and
// that is the flag of the lock in iner1mc, inside the Phone's view. The names are string literals,
// so a misspelt one still compiles but cuts the chain.
Level level05() {
  // The numbers run on from 2, so Tape is 3, Doll is 9 and Bulb is 12. The rules' flags carry the
  // same numbers in their text: Tape goes with i3_hit, Doll with i9_hit, Bulb with i12_hit. A name
  // inserted in the middle would renumber those after it while the flag strings stayed as they
  // are, so add new items at the end. Two items are counted: the rule on m10zm26 wants 2
  // batteries, which battery1_taken and battery2_taken supply, and the one on m12zm30 wants 4
  // dolls, supplied by doll1_taken to doll4_taken.
  enum { Battery = 2, Tape, BrassKey, SilverKey, Screwdriver, Heart, Rod, Doll, Phone, Knife, Bulb };
  // Steps in a clip's row are ordered, and a rule's frame must agree with the Rest before its
  // UseTarget. On m4zm12 the Screwdriver comes first, the clip rests at 51, and the Tape's rule
  // has frame 51; changing one number means changing the other. In m7zm17 the If stands before the
  // lock because it turns two flags, num9_corrected and num13_corrected, into puzzlesolved17, the
  // single clue that the lock lists. Dial answers are faces, not pegs: {4, 8, 6, 3} on m1zm3 shows
  // 3, 7, 5 and 2 pegs.
  return {
      .kind = Kind::LabelBound,
      .store = "esca16",
      .items = {{.id = Battery, .name = "Battery", .counted = true},
                {Tape, "Tape"},
                {.id = BrassKey, .name = "Key", .picture = "brassKey"},
                {.id = SilverKey, .name = "Key", .picture = "silverKey"},
                {Screwdriver, "Screwdriver"},
                {Heart, "Heart"},
                {Rod, "Rod"},
                {.id = Doll, .name = "Doll", .counted = true},
                {.id = Phone, .name = "Phone", .view = "iner1"},
                {Knife, "Knife"},
                {Bulb, "Bulb"}},
      .closeUps = {{"main1", {3}},
                   {"main2", {6, 34}},
                   {"main3", {9}},
                   {"main4", {11, 12}},
                   {"main5", {13, 14}},
                   {"main6", {15, 16}},
                   {"main7", {17, 18}},
                   {"main8", {20, 22}},
                   {"main9", {23, 24}},
                   {"main10", {26}},
                   {"main11", {28, 29}},
                   {"main12", {30, 33}}},
      // clang-format off
      .scenes = {
          {"main6", {Reveals{Rod, "rod_taken", "obj1"}}},
          {"main7", {Reveals{Battery, "battery1_taken", "obj2"}}},
          {"main8", {Reveals{Phone, "phone_taken", "obj3"}}},
          {"main11", {Reveals{Doll, "doll2_taken", "obj4"}}},
          {"zoom9", {Sets{"num9_corrected"}}},
          {"zoom13", {Sets{"num13_corrected"}}},
          {"zoom16", {Sets{"num16_corrected"}}},
          {"zoom22", {Sets{"num22_corrected"}}},
      },
      .clips = {
          {"door1", Waits{"num3_corrected"}, LastFrame{2}},
          {"m1zm1", TapOpen{"num1_corrected"}, LastFrame{}, Reveals{Tape, "tape_taken"}},
          {"m1zm2", TapOpen{"num2_corrected"}, LastFrame{}, Reveals{BrassKey, "key1_taken"}},
          // Each toy's rail shows one peg per press: face k holds k - 1 pegs.
          {"m1zm3", DialLock{{4, 8, 6, 3}, {"num3_corrected", {"num22_corrected"}}}, LastFrame{}, GoesTo{"main1"}},
          {"m1zm4", UseTarget{"i4_hit"}, LastFrame{}},
          {"m2zm5", TapOpen{"num5_corrected"}, LastFrame{}},
          {"m2zm6", Waits{"i3_hit"},
                    Rest{2}, SequenceLock{.buttons = 10, .answer = {6, 9, 1, 2},
                                  .opens = {"num6_corrected", {"num16_corrected"}}, .glows = true},
                    LastFrame{}, GoesTo{"main2"}},
          {"m2zm7", UseTarget{"i5_hit"}, LastFrame{}},
          {"m2zm8", Waits{"i3_hit"},
                    Rest{2}, Waits{"num8_corrected"}, If{{"num6_corrected"}, {Sets{"num8_corrected"}, PlaysFrom{3}}},
                    LastFrame{}},
          {"m3zm10", TapOpen{"num10_corrected"}, LastFrame{}},
          {"m4zm11", SequenceLock{7, {4, 6, 3, 1, 5, 2, 7}, {"num11_corrected", {"i7_hit"}}},
                     Passing{4}, LocksInput{}, LastFrame{}, EndsLevel{}},
          {"m4zm12", UseTarget{"i6_hit"}, Rest{51}, UseTarget{"i3_hit"}, LastFrame{}},
          {"m5zm14", DialLock{{1, 6, 5, 4}, {"num14_corrected", {"Clue1_saw"}}},
                     LastFrame{}, Removes{Phone}, Reveals{Heart, "heart_taken"}},
          {"m6zm15", DialLock{{1, 5, 2, 3, 6, 4}, {"num15_corrected"}},
                     LastFrame{}, Reveals{Screwdriver, "screwdriver_taken"}},
          {"m7zm17", If{{"num9_corrected", "num13_corrected"}, {Sets{"puzzlesolved17"}}},
                     DialLock{{2, 8, 3, 5, 7}, {"num17_corrected", {"puzzlesolved17"}}},
                     LastFrame{}, Reveals{Doll, "doll1_taken"}},
          {"m7zm18", SequenceLock{4, {1, 2, 3, 4}, {"num18_corrected", {"i9_hit"}}}, LastFrame{}},
          {"m8zm20", UseTarget{"i7_hit"}, LastFrame{}},
          {"m8zm21", UseTarget{"i11_hit"}, LastFrame{}},
          {"m9zm23", UseTarget{"i8_hit"}, LastFrame{}},
          {"m9zm24", DialLock{{8, 5, 3, 2, 7, 2}, {"num24_corrected", {"num25_corrected"}}},
                     LastFrame{}, Reveals{Battery, "battery2_taken"}},
          {"m10zm25", ClickOpen{"num25_corrected"}, LastFrame{}},
          {"m10zm26", TapOpen{"num26_corrected"},
                      Rest{2}, UseTarget{"i2_hit"},
                      LastFrame{}, OnTap{"aaa", {Sets{"puzzlesolved26"}, Cycles{"aaa"}}}},
          {"m10zm34", DialLock{{6, 8, 5, 3}, {"num34_corrected", {"i8_hit"}}},
                      LastFrame{}, Reveals{SilverKey, "key2_taken"}},
          {"m11zm28", UseTarget{"i12_hit"}, LastFrame{}},
          {"m11zm29", DialLock{{2, 4, 1, 8, 7}, {"num29_corrected", {"i12_hit"}}},
                      LastFrame{}, Reveals{Doll, "doll3_taken"}},
          {"m12zm30", UseTarget{"i9_hit"}, LastFrame{}},
          {"m12zm31", TapOpen{"num31_corrected"}, LastFrame{}, Reveals{Doll, "doll4_taken"}},
          {"m12zm32", TapOpen{"num32_corrected"}, LastFrame{}, Reveals{Knife, "knife_taken"}},
          {"m12zm33", DialLock{{10, 9, 4}, {"num33_corrected", {"puzzlesolved26"}}},
                      LastFrame{}, Reveals{Bulb, "bulb_taken"}},
          {"iner1mc", SequenceLock{9, {9, 5, 9, 5, 1}, {"Clue1_saw"}}, LastFrame{}},
      },
      .rules = {
          {.scene = "zoom26", .target = "m10zm26", .items = {Battery}, .flag = "i2_hit", .frame = 2, .count = 2},
          {.scene = "zoom30", .target = "m12zm30", .items = {Doll}, .flag = "i9_hit", .count = 4},
          {"main1", "m1zm4", {BrassKey}, "i4_hit"},
          {"main2", "m2zm7", {SilverKey}, "i5_hit"},
          {"zoom12", "m4zm12", {Screwdriver}, "i6_hit"},
          {.scene = "zoom12", .target = "m4zm12", .items = {Tape}, .flag = "i3_hit", .frame = 51},
          {"main8", "m8zm21", {Knife}, "i11_hit"},
          {"zoom23", "m9zm23", {Rod}, "i8_hit"},
          {"zoom28", "m11zm28", {Bulb}, "i12_hit"},
          {"zoom20", "m8zm20", {Heart}, "i7_hit"},
      },
      // clang-format on
  };
}

}  // namespace levels
