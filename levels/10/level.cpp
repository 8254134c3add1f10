// The Pond Village. Five villagers each keep a diamond for whoever helps them, and the gate at the end of the village
// opens only to all five: a sage wants his prayer beads, a monkey an apple, a mother her lost girl, a cat a fish, and
// the stone by the pond its four carvings.

#include "runtime/table.h"

namespace levels {

using namespace runtime;

Level level10() {
  enum { Diamond = 2, SunStone, MoonStone, LeafStone, WaveStone, Rudraksha, Apple, Flute, Shovel };
  enum { FishRod = 11, BaitedRod, Fish, Knife, FishBone, Rope, Worms };
  const Names allStones{"i3_hit", "i4_hit", "i5_hit", "i6_hit"};
  // The knife cuts twice, the scarecrow's flute and the hammock's rope, and goes after the second.
  const Behaviours knifeStep{PutsBack{Knife}, If{{"num29_corrected", "num36_corrected"}, {Removes{Knife}}}};
  return {
      .kind = Kind::LabelBound,
      .store = "esca17",
      // The four carvings share a name; each shows the sign of its place in the stone.
      .items = {{.id = Diamond, .name = "Diamond", .counted = true},
                {.id = SunStone, .name = "Stone", .picture = "sunStone"},
                {.id = MoonStone, .name = "Stone", .picture = "moonStone"},
                {.id = LeafStone, .name = "Stone", .picture = "leafStone"},
                {.id = WaveStone, .name = "Stone", .picture = "waveStone"},
                {Rudraksha, "Rudraksha"},
                {Apple, "Apple"},
                {Flute, "Flute"},
                {Shovel, "Shovel"},
                {.id = FishRod, .name = "Fish rod", .view = "iner1", .picture = "fishRod"},
                {.id = BaitedRod, .name = "Fish rod", .picture = "baitedRod"},
                {Fish, "Fish"},
                {Knife, "Knife"},
                {FishBone, "Fish Bone"},
                {Rope, "Rope"},
                {Worms, "Worms"}},
      .spent = {"fishrod2_taken", {FishRod}},
      .closeUps =
          {{"main4", {11}}, {"main5", {14, 15}}, {"main6", {17, 18}}, {"main7", {21, 22, 23}}, {"main8", {26, 27}}},
      .title = {Link{"gamesLink", Page::Games}},
      // clang-format off
      .scenes = {
          {"main3", {Reveals{Shovel, "shovel_taken", "obj1"}, Reveals{WaveStone, "object4_taken", "obj2"}}},
          {"main4", {Reveals{FishRod, "fishrod_taken", "obj3"}}},
          // The pond animals' order, a pair in each of three places.
          {"zoom11", {Sets{"num11_corrected"}}},
          {"zoom14", {Sets{"num14_corrected"}}},
          {"zoom22", {Sets{"num22_corrected"}}},
          {"zoom23", {Sets{"num23_corrected"}}},
      },
      .clips = {
          // The village green: the sage under the banyan, whose box rattles shut until he has his beads, and the woodpile.
          // A tap on the sage or on his bubble turns its page, as it does for the cat.
          {"m1zm3", UseTarget{"i7_hit"}, Hint{.zone = "box"}, LastFrame{}, Reveals{Diamond, "diamond1_taken"}},
          {"m1zm2", TapOpen{"num2_corrected"}, LastFrame{}, Reveals{MoonStone, "object2_taken"}},
          {"conv1", Dialogue{"rudraksha_taken", {"aa"}, {"m1zm3"}}},
          // The orchard: the monkey, the sleeping bear, the apple tree that the bear shakes when it dances, and the boy,
          // whose bubble and whose self each turn his page.
          {"m2zm5", UseTarget{"i8_hit"}, LastFrame{}, Reveals{Rudraksha, "rudraksha_taken"}},
          {"m2zm7", UseTarget{"i9_hit"}, LastFrame{}, Once{"num6_corrected", {Plays{"m2zm6"}}}},
          {"m2zm6", Waits{"num6_corrected"}, LastFrame{}, Reveals{Apple, "apple_taken"}},
          {"conv2", Dialogue{"flute_taken", {"aa", "aa1"}}},
          // The mother's hut by the pond, where the girl comes home.
          {"m3zm9", Waits{"i16_hit"}, LastFrame{2}, Reveals{Diamond, "diamond2_taken"}},
          {"conv3", Dialogue{"i16_hit", {"aa", "aa1", "aa2"}}},
          // The jetty.
          {"m4zm12", UseTarget{"i12_hit"}, LastFrame{}, Reveals{Fish, "fish_taken"}},
          // The standing stone: four carvings in, then the pond animals in their order roll it aside.
          {"m5zm15", If{allStones, {JumpsTo{2}}}, UseTarget{"puzzlesolved15"},
                     Rest{2}, If{{"num11_corrected", "num14_corrected", "num22_corrected"}, {Sets{"puzzlesolved15"}}},
                              SequenceLock{.buttons = 4, .answer = {1, 2, 3, 4},
                                           .opens = {"num15_corrected", {"puzzlesolved15"}}, .glows = true},
                     LastFrame{}},
          {"m5zm15.c1", Waits{"i3_hit"}, LastFrame{2}, If{allStones, {Moves{"m5zm15", 2}}}},
          {"m5zm15.c2", Waits{"i4_hit"}, LastFrame{2}, If{allStones, {Moves{"m5zm15", 2}}}},
          {"m5zm15.c3", Waits{"i5_hit"}, LastFrame{2}, If{allStones, {Moves{"m5zm15", 2}}}},
          {"m5zm15.c4", Waits{"i6_hit"}, LastFrame{2}, If{allStones, {Moves{"m5zm15", 2}}}},
          // The glade behind the stone: the squirrels' panel and the chest.
          {"m6zm17", SequenceLock{.buttons = 6, .answer = {1, 2, 3, 4, 5, 6}, .opens = {"num17_corrected"}, .glows = true},
                     LastFrame{}, Reveals{Diamond, "diamond3_taken"}},
          {"m6zm18", DialLock{{5, 3, 1}, {"num18_corrected"}}, LastFrame{}, GoesTo{"main6"}},
          {"m6zm19", Waits{"num18_corrected"}, LastFrame{2}, Reveals{Knife, "knife_taken"}},
          // The forest path: the girl in the pit, the hollow log, and the woodcutter.
          {"m7zm24", UseTarget{"i16_hit"}, LastFrame{}, Hides{"girl", "fishbone_taken"}, Reveals{FishBone, "fishbone_taken"}},
          {"m7zm21", TapOpen{"num21_corrected"}, LastFrame{}, Reveals{LeafStone, "object3_taken"}},
          {"conv4", Dialogue{"rope_taken", {"aa", "aa1"}}},
          // The vegetable garden: the shed, the basket, the soft earth and the scarecrow.
          {"m8zm28", Waits{"num26_corrected"}, LastFrame{2}, Reveals{Diamond, "diamond4_taken"}},
          {"m8zm26", DialLock{{3, 5, 7, 3, 7, 3, 7, 5, 5}, {"num26_corrected", {"num23_corrected"}}},
                     LastFrame{}, GoesTo{"main8"}},
          {"m8zm27", TapOpen{"num27_corrected"}, LastFrame{}, Reveals{SunStone, "object1_taken"}},
          {"m8zm30", UseTarget{"i10_hit"}, LastFrame{}, Reveals{Worms, "worms_taken"}},
          {"m8zm29", UseTarget{"num29_corrected"}, LastFrame{}, knifeStep, Reveals{Flute, "flute_taken"}},
          // The cat's house on stilts.
          {"m9zm32", UseTarget{"i13_hit"}, LastFrame{}, Reveals{Diamond, "diamond5_taken"}},
          {"conv5", Dialogue{"fish_taken", {"aa"}, {"m9zm32"}}},
          // The village gate, and the hammock slung beside it.
          {"m10zm35", UseTarget{"i2_hit"}, LastFrame{}, EndsLevel{}},
          {"m10zm36", UseTarget{"num36_corrected"}, LastFrame{}, knifeStep, Reveals{Rope, "rope_taken"}},
          // The fish rod, baited first with the bone as a hook and then with the worms.
          {"iner1mc", UseTarget{"i15_hit"}, Rest{2}, UseTarget{"i17_hit"}, LastFrame{},
                      Reveals{BaitedRod, "fishrod2_taken"}},
      },
      .rules = {
          {.scene = "iner1", .target = "iner1mc", .items = {FishBone}, .flag = "i15_hit", .then = {JumpsTo{2}}},
          {.scene = "iner1", .target = "iner1mc", .items = {Worms}, .flag = "i17_hit", .frame = 2},
          {.scene = "main10", .target = "m10zm35", .items = {Diamond}, .flag = "i2_hit", .zone = "m10zm35", .count = 5,
           .locksInput = true},
          {.scene = "main10", .target = "m10zm36", .items = {Knife}, .flag = "num36_corrected", .zone = "m10zm36",
           .keepsItem = true},
          {"main9", "m9zm32", {Fish}, "i13_hit"},
          {"main1", "m1zm3", {Rudraksha}, "i7_hit"},
          {.scene = "main2", .target = "m2zm5", .items = {Apple}, .flag = "i8_hit", .zone = "m2zm5"},
          {.scene = "main2", .target = "m2zm7", .items = {Flute}, .flag = "i9_hit", .zone = "m2zm7"},
          // Each carving goes to its own place, wherever the stone is pressed.
          {.scene = "zoom15", .target = "m5zm15", .items = {SunStone}, .flag = "i3_hit", .then = {Moves{"m5zm15.c1", 2}}},
          {.scene = "zoom15", .target = "m5zm15", .items = {MoonStone}, .flag = "i4_hit", .then = {Moves{"m5zm15.c2", 2}}},
          {.scene = "zoom15", .target = "m5zm15", .items = {LeafStone}, .flag = "i5_hit", .then = {Moves{"m5zm15.c3", 2}}},
          {.scene = "zoom15", .target = "m5zm15", .items = {WaveStone}, .flag = "i6_hit", .then = {Moves{"m5zm15.c4", 2}}},
          {"main7", "m7zm24", {Rope}, "i16_hit"},
          {"main4", "m4zm12", {BaitedRod}, "i12_hit"},
          {.scene = "main8", .target = "m8zm29", .items = {Knife}, .flag = "num29_corrected", .zone = "m8zm29",
           .keepsItem = true},
          {.scene = "main8", .target = "m8zm30", .items = {Shovel}, .flag = "i10_hit", .zone = "m8zm30"},
      },
      // clang-format on
  };
}

}  // namespace levels
