// The Toy House. A family house in deep winter, locked from inside: the front door in the porch is guarded by a
// life-size clockwork soldier, who steps aside only once he has had his oil and the porch has its power back. The
// snowman in the garden, the torn teddy in the hall and the toy fire engine in the shed each give what the next needs.

#include "runtime/table.h"

namespace levels {

using namespace runtime;

Level level15() {
  enum {
    DollLiquid = 3,
    SnowHand1,
    SnowHand2,
    Hat,
    TeddyEar1,
    TeddyEar2,
    Weight,
    Fuse1,
    Fuse2,
    Fuse3,
    Bulb,
    BrassKey,
    Knife,
    TeddyHand1,
    TeddyHand2,
    Wheel1,
    Wheel2,
    Lever,
    TeddyLeg1,
    TeddyLeg2,
    Pipe,
    Body
  };
  enum { Pan = 26, WaterPan, HotWater, SilverKey, TeddyHead };
  const Names snowmanDressed{"i4_hit", "i5_hit", "i6_hit"};
  const Names teddySewn{"i7_hit", "i8_hit", "i30_hit", "i16_hit", "i17_hit", "i24_hit", "i21_hit", "i22_hit"};
  const Names wheelsOn{"i18_hit", "i19_hit"};
  const Names fusesIn{"i10_hit", "i11_hit", "i12_hit"};
  // A part sewn, fitted or plugged in stays so; once the last is in, its whole moves on.
  const auto part = [](const char* path, const char* flag, const Names& all, const char* whole, int frame) {
    return ClipRule{path, Waits{flag}, LastFrame{}, If{all, {Moves{whole, frame}}}};
  };
  return {
      .kind = Kind::LabelBound,
      .store = "escap8",
      .lockDelay = 0,
      // Hands, ears, fuses, keys, wheels, legs and pans share their names; their pictures tell them apart.
      .items = {{DollLiquid, "Doll Liquid"},
                {.id = SnowHand1, .name = "Hand", .picture = "snowHand1"},
                {.id = SnowHand2, .name = "Hand", .picture = "snowHand2"},
                {Hat, "Hat"},
                {.id = TeddyEar1, .name = "Ear", .picture = "teddyEar1"},
                {.id = TeddyEar2, .name = "Ear", .picture = "teddyEar2"},
                {Weight, "Weight"},
                {.id = Fuse1, .name = "Fuse", .picture = "fuse1"},
                {.id = Fuse2, .name = "Fuse", .picture = "fuse2"},
                {.id = Fuse3, .name = "Fuse", .picture = "fuse3"},
                {Bulb, "Bulb"},
                {.id = BrassKey, .name = "Key", .picture = "brassKey"},
                {Knife, "Knife"},
                {.id = TeddyHand1, .name = "Hand", .picture = "teddyHand1"},
                {.id = TeddyHand2, .name = "Hand", .picture = "teddyHand2"},
                {.id = Wheel1, .name = "Wheel", .picture = "wheel1"},
                {.id = Wheel2, .name = "Wheel", .picture = "wheel2"},
                {Lever, "Lever"},
                {.id = TeddyLeg1, .name = "Leg", .picture = "teddyLeg1"},
                {.id = TeddyLeg2, .name = "Leg", .picture = "teddyLeg2"},
                {Pipe, "Pipe"},
                {Body, "Body"},
                {.id = Pan, .name = "Pan", .picture = "pan"},
                {.id = WaterPan, .name = "Pan", .picture = "waterPan"},
                {HotWater, "Hot Water"},
                {.id = SilverKey, .name = "Key", .picture = "silverKey"},
                {.id = TeddyHead, .name = "Head", .picture = "teddyHead"}},
      .closeUps = {{"main1", {1, 2, 3}},
                   {"main2", {6, 7}},
                   {"main3", {8, 9, 10}},
                   {"main4", {14}},
                   {"main5", {16, 17}},
                   {"main6", {20, 21}},
                   {"main7", {22}}},
      // clang-format off
      .scenes = {
          {"main1", {Reveals{TeddyEar1, "teddyear1_taken", "m1zm36"}, Reveals{SnowHand1, "snowhand1_taken", "m1zm4"}}},
          {"main2", {Reveals{TeddyEar2, "teddyear2_taken", "m2zm37"}, Reveals{Wheel1, "wheel1_taken", "m2zm41"}}},
          {"main3", {Reveals{Knife, "knife_taken", "m3zm39"}, Reveals{Wheel2, "wheel2_taken", "m3zm40"},
                     Reveals{TeddyHand1, "teddyhand1_taken", "m3zm38"}}},
          {"main4", {Reveals{Pan, "pan_taken", "m4zm46"}, Reveals{Body, "bearpiece1_taken", "m4zm45"},
                     Reveals{SnowHand2, "snowhand2_taken", "m1zm35"}}},
          {"main6", {Reveals{TeddyLeg2, "teddyleg2_taken", "m6zm47"}}},
          {"main7", {Reveals{TeddyHand2, "teddyhand2_taken", "m7zm42"}, Reveals{TeddyLeg1, "teddyleg1_taken", "m7zm43"},
                     Reveals{Pipe, "pipe_taken", "m7zm44"}}},
      },
      .clips = {
          // The nursery: the chest of drawers whose top drawer the toy dials lock, the scale on the toy-shop counter,
          // the jack-in-the-box and the door to the kitchen. The scale weighs the Weight as often as it is put on and
          // gives it back each time, until the fruit cabinet has been opened with its reading.
          {"m1zm1", DialLock{{6, 7, 8, 9, 5, 4, 3, 2}, {"num1_corrected", {"num9_corrected"}}},
                    LastFrame{}, GoesTo{"main1"}},
          {"draw1", opensAfter("num1_corrected", "puzzlesolved1"), LastFrame{}, Reveals{DollLiquid, "dollliquid_taken"}},
          {"m1zm2", OnlyIn{"zoom2"}, UseTarget{"num8_corrected"},
                    LastFrame{}, Unless{{"num8_corrected"}, {PutsBack{Weight}, JumpsTo{1}}}},
          {"m1zm3", TapOpen{"num3_corrected"}, LastFrame{}, Reveals{Weight, "weight_taken"}},
          {"door1", ClickOpen{"num4_corrected"}, LastFrame{}},
          // The veranda: the snowman who wants his arms and his hat, the lantern that wants his bulb, the shed door.
          {"m2zm7", If{snowmanDressed, {JumpsTo{2}}}, UseTarget{}, LastFrame{2}, Reveals{Bulb, "bulb_taken"}},
          part("m2zm7.c1", "i4_hit", snowmanDressed, "m2zm7", 2),
          part("m2zm7.c2", "i5_hit", snowmanDressed, "m2zm7", 2),
          part("m2zm7.c3", "i6_hit", snowmanDressed, "m2zm7", 2),
          {"m2zm6", UseTarget{"i13_hit"}, LastFrame{}},
          {"door2", ClickOpen{"puzzlesolved4"}, LastFrame{}},
          // The study: the fruit cabinet that the scale answers, the snowflake box that the snow globes answer, and the
          // desk drawer that the tile picture answers.
          {"m3zm8", DialLock{{5, 10, 6, 4}, {"num8_corrected", {"i9_hit"}}},
                    LastFrame{}, Removes{Weight}, Reveals{BrassKey, "key1_taken", "mc1"}},
          {"m3zm9", DialLock{{2, 7, 4}, {"num9_corrected"}}, LastFrame{}},
          {"m3zm10", DialLock{{5, 2, 4, 3}, {"num10_corrected"}}, LastFrame{}, GoesTo{"main3"}},
          {"draw2", opensAfter("num10_corrected", "puzzlesolved10"), LastFrame{}, Reveals{Lever, "lever_taken"}},
          // The kitchen: the tile picture on the splash-back, the wall cupboard, the ice box that a key opens and hot
          // water melts, the stove that wants its gas pipe, the hob, and the door to the hall. The pan on the hob
          // steams only once the gas is lit at a showing.
          {"m4zm14", FaceSwap{.answer = {6, 2, 4, 5, 1, 3}, .neighbours = allPairsOf(6), .opens = {"num14_corrected"},
                              .start = {5, 2, 4, 3, 6, 1}, .prefix = "i"},
                     LastFrame{}},
          {"m4zm12", UseTarget{"i14_hit"}, LastFrame{},
                     Reveals{Hat, "snowhat_taken", "mc1"}, Reveals{Fuse1, "fuse1_taken"}},
          {"m4zm13", UseTarget{"i29_hit"}, Rest{5}, UseTarget{"i28_hit"}, LastFrame{}, Reveals{Fuse3, "fuse3_taken"}},
          {"m4zm15", UseTarget{"i23_hit"}, LastFrame{}},
          {"pann", UseTarget{"i27_hit"},
                   LastFrame{2}, Reveals{.item = HotWater, .flag = "heatpan_taken", .needs = {"i23_hit"}}},
          {"door4", ClickOpen{"num25_corrected"}, LastFrame{}},
          // The hall: the glass porch door that the lantern's shadows answer, the music box, the teddy to be sewn
          // whole and the toy chest that opens for him.
          {"m5zm16", DialLock{{5, 7, 3, 1}, {"num16_corrected", {"i13_hit"}}}, LastFrame{}, GoesTo{"main5"}},
          {"door5", opensAfter("num16_corrected", "puzzlesolved16"), LastFrame{}},
          {"m5zm18", ClickOpen{"num18_corrected"}, LastFrame{}, Reveals{SilverKey, "key2_taken"}},
          {"m5zm17", If{teddySewn, {JumpsTo{2}}}, UseTarget{}, LastFrame{2}, Sets{"num17_corrected"}, GoesTo{"main5"}},
          part("m5zm17.c1", "i7_hit", teddySewn, "m5zm17", 2),
          part("m5zm17.c2", "i8_hit", teddySewn, "m5zm17", 2),
          part("m5zm17.c3", "i30_hit", teddySewn, "m5zm17", 2),
          part("m5zm17.c4", "i16_hit", teddySewn, "m5zm17", 2),
          part("m5zm17.c5", "i17_hit", teddySewn, "m5zm17", 2),
          part("m5zm17.c6", "i24_hit", teddySewn, "m5zm17", 2),
          part("m5zm17.c7", "i21_hit", teddySewn, "m5zm17", 2),
          part("m5zm17.c8", "i22_hit", teddySewn, "m5zm17", 2),
          {"m5zm19", opensAfter("num17_corrected", "num19_corrected"), LastFrame{}, Reveals{Fuse2, "fuse2_taken"}},
          // The porch: the parcel, the fuse box and the soldier at the front door. The box is worked in its close-up
          // alone, where its lever goes in, then its three fuses, and a tap throws its switch; the porch's copy only
          // shows how far it has come. The soldier waits, oiled, until the power is on, and then opens the door.
          {"m6zm21", UseTarget{"i15_hit"}, LastFrame{}, Reveals{TeddyHead, "teddyhead_taken"}},
          {"m6zm20", OnlyIn{"zoom20"}, UseTarget{"i20_hit"},
                     Rest{4}, If{fusesIn, {JumpsTo{6}}}, UseTarget{},
                     Rest{6}, TapOpen{"num20_corrected"},
                     LastFrame{7}, GoesTo{"main6"}},
          {"m6zm20", OnlyIn{"main6"}, Waits{"i20_hit"}, Rest{4}, If{fusesIn, {JumpsTo{6}}},
                     Rest{6}, Waits{"num20_corrected"}, LastFrame{7}},
          part("m6zm20.c1", "i10_hit", fusesIn, "m6zm20", 6),
          part("m6zm20.c2", "i11_hit", fusesIn, "m6zm20", 6),
          part("m6zm20.c3", "i12_hit", fusesIn, "m6zm20", 6),
          {"m6zm24", UseTarget{"i3_hit"},
                     Rest{21}, Waits{"num24_corrected"},
                               If{{"num20_corrected"}, {Sets{"num24_corrected"}, LocksInput{}, PlaysFrom{22}}},
                     LastFrame{100}, EndsLevel{}},
          // The shed: the toy fire engine, which wants its two wheels before it fills a pan from its tank.
          {"m7zm22", If{wheelsOn, {JumpsTo{2}}}, UseTarget{},
                     Rest{2}, UseTarget{"i26_hit"}, LastFrame{}, Reveals{WaterPan, "waterpan_taken"}},
          part("m7zm22.c1", "i18_hit", wheelsOn, "m7zm22", 2),
          part("m7zm22.c2", "i19_hit", wheelsOn, "m7zm22", 2),
      },
      .rules = {
          // Weighed as often as it is put on the scale; the scale's last frame gives it back.
          {.scene = "zoom2", .target = "m1zm2", .items = {Weight}, .flag = "i9_hit", .keepsItem = true, .repeats = true},
          {"zoom6", "m2zm6", {Bulb}, "i13_hit"},
          {.scene = "main2", .target = "m2zm7", .items = {SnowHand1}, .flag = "i4_hit", .then = {Moves{"m2zm7.c1", 2}}},
          {.scene = "main2", .target = "m2zm7", .items = {SnowHand2}, .flag = "i5_hit", .then = {Moves{"m2zm7.c2", 2}}},
          {.scene = "main2", .target = "m2zm7", .items = {Hat}, .flag = "i6_hit", .then = {Moves{"m2zm7.c3", 2}}},
          // The kitchen's rules answer a press on any of its use targets.
          {"main4", "m4zm12", {BrassKey}, "i14_hit"},
          {"main4", "m4zm13", {SilverKey}, "i29_hit"},
          {.scene = "main4", .target = "m4zm13", .items = {HotWater}, .flag = "i28_hit", .frame = 5},
          {"main4", "m4zm15", {Pipe}, "i23_hit"},
          {"main4", "pann", {WaterPan}, "i27_hit"},
          {.scene = "zoom22", .target = "m7zm22", .items = {Wheel1}, .flag = "i18_hit", .then = {Moves{"m7zm22.c1", 2}}},
          {.scene = "zoom22", .target = "m7zm22", .items = {Wheel2}, .flag = "i19_hit", .then = {Moves{"m7zm22.c2", 2}}},
          {.scene = "zoom22", .target = "m7zm22", .items = {Pan}, .flag = "i26_hit", .frame = 2},
          // Each part of the teddy goes to its own place, wherever he is pressed.
          {.scene = "zoom17", .target = "m5zm17", .items = {TeddyEar1}, .flag = "i7_hit", .then = {Moves{"m5zm17.c1", 2}}},
          {.scene = "zoom17", .target = "m5zm17", .items = {TeddyEar2}, .flag = "i8_hit", .then = {Moves{"m5zm17.c2", 2}}},
          {.scene = "zoom17", .target = "m5zm17", .items = {TeddyHead}, .flag = "i30_hit", .then = {Moves{"m5zm17.c3", 2}}},
          {.scene = "zoom17", .target = "m5zm17", .items = {TeddyHand1}, .flag = "i16_hit", .then = {Moves{"m5zm17.c4", 2}}},
          {.scene = "zoom17", .target = "m5zm17", .items = {TeddyHand2}, .flag = "i17_hit", .then = {Moves{"m5zm17.c5", 2}}},
          {.scene = "zoom17", .target = "m5zm17", .items = {Body}, .flag = "i24_hit", .then = {Moves{"m5zm17.c6", 2}}},
          {.scene = "zoom17", .target = "m5zm17", .items = {TeddyLeg1}, .flag = "i21_hit", .then = {Moves{"m5zm17.c7", 2}}},
          {.scene = "zoom17", .target = "m5zm17", .items = {TeddyLeg2}, .flag = "i22_hit", .then = {Moves{"m5zm17.c8", 2}}},
          {"zoom21", "m6zm21", {Knife}, "i15_hit"},
          {"zoom20", "m6zm20", {Lever}, "i20_hit"},
          {.scene = "zoom20", .target = "m6zm20", .items = {Fuse1}, .flag = "i10_hit", .frame = 4, .then = {Plays{"m6zm20.c1"}}},
          {.scene = "zoom20", .target = "m6zm20", .items = {Fuse2}, .flag = "i11_hit", .frame = 4, .then = {Plays{"m6zm20.c2"}}},
          {.scene = "zoom20", .target = "m6zm20", .items = {Fuse3}, .flag = "i12_hit", .frame = 4, .then = {Plays{"m6zm20.c3"}}},
          {"main6", "m6zm24", {DollLiquid}, "i3_hit"},
      },
      // clang-format on
  };
}

}  // namespace levels
