// The Egg Fair. Spring at the fair: the stall keeper sells the prize egg for fifteen coins, and the painter boy who
// paints it opens the prize-giving. Eleven coins lie about; the other four are won behind the fair's locks, whose
// threads run through the Star box in the back meadow.

#include "runtime/table.h"

namespace levels {

using namespace runtime;

Level level12() {
  enum { Coin = 2, HalfCoin1, ChessCoin1, ChessCoin2, Star, Glue, HalfCoin2, ChessCoin3, Egg };
  const Names chessCoinsPlaced{"i4_hit", "i5_hit", "i9_hit"};
  const engine::Glow chosenTile{.color = 0x44c843, .blur = 25};
  const PuzzleLog swapLog{.tested = "checkfun", .solved = "success----------------"};
  return {
      .kind = Kind::LabelBound,
      .store = "esca12",
      // Five pieces share the name: the two halves of the knight coin, and the rook, bishop and knight coins.
      .items = {{.id = Coin, .name = "Coin", .counted = true},
                {.id = HalfCoin1, .name = "Chesscoin", .view = "iner1", .picture = "knightLeftHalf"},
                {.id = ChessCoin1, .name = "Chesscoin", .picture = "rookCoin"},
                {.id = ChessCoin2, .name = "Chesscoin", .picture = "bishopCoin"},
                {.id = Star, .name = "Star", .counted = true},
                {Glue, "Glue"},
                {.id = HalfCoin2, .name = "Chesscoin", .view = "iner1", .picture = "knightRightHalf"},
                {.id = ChessCoin3, .name = "Chesscoin", .picture = "knightCoin"},
                {Egg, "Egg"}},
      .spent = {"chesscoin3_taken", {HalfCoin1, HalfCoin2}},
      .closeUps = {{"main1", {1, 2}},
                   {"main3", {4, 5, 6, 7, 8}},
                   {"main4", {10, 11, 14, 15}},
                   {"main5", {16, 17}},
                   {"main6", {20}}},
      // clang-format off
      .scenes = {
          {"main1", {Reveals{Coin, "coin1_taken", "obj1"}, Reveals{Coin, "coin2_taken", "obj2"},
                     Reveals{Star, "star1_taken", "obj13"}}},
          {"main2", {Reveals{Coin, "coin3_taken", "obj3"}}},
          {"main3", {Reveals{Coin, "coin4_taken", "obj4"}, Reveals{Coin, "coin5_taken", "obj5"},
                     Reveals{Star, "star2_taken", "obj14"}}},
          {"main4", {Reveals{Coin, "coin7_taken", "obj6"}, Reveals{Coin, "coin8_taken", "obj7"},
                     Reveals{Coin, "coin9_taken", "obj8"}}},
          {"main5", {Reveals{Coin, "coin11_taken", "obj9"}, Reveals{Coin, "coin12_taken", "obj10"}}},
          {"main6", {Reveals{Coin, "coin13_taken", "obj11"}, Reveals{Glue, "glue_taken", "obj12"}}},
          // Looked at and noted; the two halves of the gate's order are in the painting tent.
          {"zoom2", {Sets{"num2_corrected"}}},
          {"zoom4", {Sets{"num4_corrected"}}},
          {"zoom5", {Sets{"num5_corrected"}}},
          {"zoom8", {Sets{"num8_corrected"}}},
      },
      .clips = {
          // Every button lock tallies its right presses on the buttons, and a wrong one clears them.
          // The fair gate: the gate's button lock, and behind the gate the way to the back meadow.
          {"m1zm1", If{{"num4_corrected", "num5_corrected"}, {Sets{"num25_corrected"}}},
                    SequenceLock{.buttons = 9, .answer = {1, 2, 3, 4, 5, 6, 7, 8},
                                 .opens = {"num1_corrected", {"num25_corrected"}}, .tallies = true},
                    LastFrame{}, GoesTo{"main1"}},
          {"door1", opensAfter("num1_corrected", "puzzlesolved1"), LastFrame{}},
          // The stall lane: the keeper who sells the prize egg, and the five painted tiles.
          {"stallman", UseTarget{"i2_hit"}, LastFrame{}, Reveals{Egg, "egg_taken"}},
          {"m2zm3", FaceSwap{.answer = {1, 2, 3, 4, 5}, .neighbours = allPairsOf(5),
                             .opens = {.flag = "num3_corrected", .then = {PlaysFrom{2}}, .delay = 0},
                             .start = {5, 4, 1, 2, 3}, .prefix = "q", .slides = Slide{chosenTile}, .log = swapLog},
                    LastFrame{}, Reveals{Coin, "coin15_taken"}},
          // The painting tent: two great eggs with locks, and the painter boy.
          {"m3zm6", DialLock{{3, 2, 4}, {"num6_corrected", {"num15_corrected"}}}, LastFrame{}, GoesTo{"main3"}},
          {"m3zm7", DialLock{{3, 2, 4, 1}, {"num7_corrected", {"num15_corrected"}}}, LastFrame{}, GoesTo{"main3"}},
          {"egg1", opensAfter("num6_corrected", "puzzlesolved6"), LastFrame{}, Reveals{HalfCoin1, "halfcoin1_taken"}},
          {"egg2", opensAfter("num7_corrected", "puzzlesolved7"), LastFrame{}, Reveals{ChessCoin1, "chesscoin1_taken"}},
          {"paintboy", UseTarget{"i10_hit"}, LastFrame{2}, GoesTo{"main7"}},
          // The back meadow: two hampers, the Star box, the two doors and two locked boxes.
          {"m4zm12", TapOpen{"num12_corrected"}, LastFrame{}},
          {"m4zm13", TapOpen{"num13_corrected"}, LastFrame{}},
          {"m4zm10", SequenceLock{.buttons = 4, .answer = {1, 2, 3, 4}, .opens = {"num10_corrected", {"num14_corrected"}},
                                  .tallies = true},
                     LastFrame{}, Reveals{Coin, "coin6_taken"}},
          {"m4zm11", DialLock{{3, 3, 2, 4, 4, 3}, {"num11_corrected"}}, LastFrame{}, Reveals{ChessCoin2, "chesscoin2_taken"}},
          {"m4zm14", SequenceLock{.buttons = 9, .answer = {3, 6, 4, 8}, .opens = {"num14_corrected", {"num15_corrected"}},
                                  .tallies = true},
                     LastFrame{}, GoesTo{"main4"}},
          // The Star box takes the two Stars, which raise its two buttons. Once open it sends the player back to the
          // meadow, where the door beside it opens; in the meadow itself that way back leads nowhere new.
          {"m4zm15", UseTarget{"i6_hit"},
                     Rest{12}, If{{"num12_corrected", "num13_corrected"}, {Sets{"num42_corrected"}}},
                               SequenceLock{.buttons = 2, .answer = {2, 1, 2, 1, 2, 1, 1, 2},
                                            .opens = {"num15_corrected", {"num42_corrected"}}, .tallies = true},
                     LastFrame{}, GoesTo{"main4"}},
          {"door5", opensAfter("num15_corrected", "puzzlesolved15"), LastFrame{}},
          {"door6", Waits{"num14_corrected"}, LastFrame{2}},
          // The hare's garden.
          {"m5zm16", DialLock{{3, 7, 1, 5}, {"num16_corrected", {"num1_corrected"}}}, LastFrame{}, GoesTo{"main5"}},
          {"m5zm166", opensAfter("num16_corrected", "puzzlesolved16"), LastFrame{}, Reveals{Coin, "coin10_taken"}},
          // The chess lawn.
          {"m6zm20", If{{"num14_corrected", "num15_corrected"}, {Sets{"puzzlesolved20"}}},
                     DialLock{{2, 2, 4, 1}, {"num20_corrected", {"puzzlesolved20"}}},
                     LastFrame{}, Reveals{HalfCoin2, "halfcoin2_taken"}},
          {"board", If{chessCoinsPlaced, {JumpsTo{16}}}, UseTarget{}, LastFrame{16}, Reveals{Coin, "coin14_taken"}},
          // The prize-giving.
          {"m7zm30", Waits{"num30_corrected"}, Sets{"num30_corrected"}, PlaysFrom{2}, LastFrame{}, EndsLevel{}},
          // The knight coin, glued whole from its two halves.
          {"iner1mc", UseTarget{"i7_hit"}, LastFrame{}, Reveals{ChessCoin3, "chesscoin3_taken"}},
      },
      .rules = {
          // The board shows nothing of a coin laid in until the third; then it opens.
          {.scene = "main6", .target = "board", .items = {ChessCoin1, ChessCoin2, ChessCoin3}, .flag = "i#_hit",
           .then = {If{chessCoinsPlaced, {PlaysFrom{2}}}}},
          {.scene = "main4", .target = "m4zm15", .items = {Star}, .flag = "i6_hit", .count = 2},
          {.scene = "iner1", .target = "iner1mc", .items = {Glue}, .flag = "i7_hit",
           .needs = {"halfcoin1_taken", "halfcoin2_taken"}},
          {.scene = "main2", .target = "stallman", .items = {Coin}, .flag = "i2_hit", .count = 15},
          {"main3", "paintboy", {Egg}, "i10_hit"},
      },
      // clang-format on
  };
}

}  // namespace levels
