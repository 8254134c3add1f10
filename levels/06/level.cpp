// The Thatched Cottage. Twenty-five coins buy the old woman's bulb, which lights the cellar; the garden's seeds,
// water and soil open the shed, and the panel by the gate wakes the keypad that lets you out.

#include "runtime/table.h"

namespace levels {

using namespace runtime;

// Builds the pick-up aliases first, then returns the table that uses them. The way out can be
// followed through its flags: the ScrewDriver on the panel gives obj_hit10, the panel's dials give
// puzzlesolved6, the keypad waits for that and gives puzzlesolved7, and the gate then plays from
// frame 2 to 95 and ends the level. The shed hangs on a second chain, from the soil's Clue1_saw
// through shedLock to puzzlesolved1.
Level level06() {
  // Coin is 2 and Seeds is 9, and the rules' flags repeat these numbers: Knife goes with obj_hit3,
  // Bulb with obj_hit7, Seeds with obj_hit9. Keep the order, or the flags no longer tell which
  // item they belong to.
  enum { Coin = 2, Knife, Glass, GlassWithWater, Shovel, Bulb, Button, Seeds };
  // Carries the numbering on by hand from Seeds, which is 9. One more name at the end of the first
  // list would also be 10 and would clash with ScrewDriver without a compile error. CluePaper
  // comes out as 15, the number in obj_taken15, the flag under which the Wallet is listed as
  // spent.
  enum { ScrewDriver = 10, Key, Wallet, Clue, SpareKey, CluePaper };
  // Maps pick-up numbers to the item they give. Numbers 21 to 44 are 24 coins, and the Coin's own
  // number 2 makes the 25 that the rule on gran asks for. Narrow this range without lowering that
  // count and the bulb's price can't be paid.
  std::map<int, int> aliases = pickupsGiving(Coin, 21, 44);
  // Numbers 46 and 47 with the Button's own 8 make the 3 that the rule on box wants. A merge moves
  // over only keys that the map doesn't hold yet, so the two ranges must stay apart: a number in
  // both would go on giving a Coin.
  aliases.merge(pickupsGiving(Button, 46, 47));
  // Where one clip takes several items, the frames in its row and in the rules must match. The
  // soil takes the Shovel, rests at 30 for the Seeds, rests at 60 for the GlassWithWater, and sets
  // Clue1_saw after its last frame, 160; the rules for the last two items carry frames 30 and 60.
  // The pump does the same at 20, with the Knife before the Glass. An item row with just a number
  // and a name is written by position; one that needs a picture, a view or a count names its
  // fields, since C++ doesn't let one brace list mix both forms.
  return {
      .kind = Kind::FrameBound,
      .store = "esc5",
      .playErasesUnsavedGame = false,
      .setUpDelay = 10,
      .items = {{.id = Coin, .name = "Coin", .counted = true},
                {Knife, "Knife"},
                {Glass, "Glass"},
                {GlassWithWater, "Glass with Water"},
                {Shovel, "Shovel"},
                {Bulb, "Bulb"},
                {.id = Button, .name = "Button", .counted = true},
                {Seeds, "Seeds"},
                {ScrewDriver, "Screw Driver"},
                {Key, "Key"},
                {.id = Wallet, .name = "Wallet", .view = "iner1"},
                // Named, but nothing in the cottage gives them.
                {Clue, "Clue"},
                {.id = SpareKey, .name = "Key", .picture = "spareKey"},
                {.id = CluePaper, .name = "Clue Paper", .view = "iner2"}},
      .aliases = aliases,
      .spent = {"obj_taken15", {Wallet}},
      .closeUps = {{"main1", {1}},
                   {"main3", {2}},
                   {"main4", {3, 13}},
                   {"main5", {4, 5}},
                   {"main6", {7}},
                   {"main7", {8, 9, 10, 11, 12}}},
      // clang-format off
      .scenes = {
          {"main1", {Sets{"Clue2_saw"}}},
          {"main6", {Sets{"Clue6_saw"}}},
          {"main7", {Sets{"Clue3_saw"}}},
          {"zoom5", {Sets{"Clue7_saw"}}},
          {"zoom11", {Sets{"Clue4_saw"}}},
          {"iner2", {Sets{"Clue5_saw"}}},
      },
      .clips = {
          // The front garden.
          {"shed", Waits{"puzzlesolved1"}, LastFrame{2}},
          {"well", Toggle{"open7"}, LastFrame{50}},
          {"letterbox", Toggle{"open6"}, LastFrame{5}},
          // The kitchen garden.
          {"pump", UseTarget{"obj_hit3"}, Rest{20}, UseTarget{"obj_hit4"}, LastFrame{45}},
          {"benchDrawer", Toggle{"open2"}, LastFrame{5}},
          {"coldFrame", Toggle{"open3"}, LastFrame{5}},
          {"compostBin", Toggle{"open5"}, LastFrame{5}},
          // The back yard. The cellar door opens once and stays open, dark until the bulb is in.
          {"parlourDoor", Toggle{"open1"}, LastFrame{10}},
          {"cellarDoor", Toggle{.flag = "open4", .shuts = false},
                         Rest{20}, UseTarget{"obj_hit7"}, Hint{},
                         LastFrame{25}},
          {"soil", UseTarget{"obj_hit6"}, Rest{30}, UseTarget{"obj_hit9"}, Rest{60}, UseTarget{"obj_hit5"},
                   LastFrame{160}, Sets{"Clue1_saw"}},
          {"box", UseTarget{"obj_hit8"}, LastFrame{10}},
          // The old woman's parlour.
          {"gran", UseTarget{"obj_hit2"}, Hint{}, LastFrame{5}},
          {"dresser", Waits{"puzzlesolved2"}, LastFrame{5}},
          // The cellar.
          {"cupboard", UseTarget{"obj_hit11"}, LastFrame{7}},
          {"strongbox", Waits{"puzzlesolved3"}, LastFrame{5}},
          // The shed. The bee goes round its six flowers for ever; the whole round has been flown by frame 135.
          {"bee", PlaysFrom{2}, Passing{135}, Sets{"Clue8_saw"}},
          {"pottingChest", Waits{"puzzlesolved8"}, LastFrame{5}},
          // The lane by the gate.
          {"seedBox", Waits{"puzzlesolved4"}, LastFrame{5}},
          {"milkCrate", Waits{"puzzlesolved5"}, LastFrame{5}},
          {"gate", If{{"puzzlesolved7"}, {PlaysFrom{2}}}, LastFrame{95}, EndsLevel{}},
          // The locks, each in its close-up.
          {"shedLock", DialLock{{2, 3, 5, 6, 8, 7, 4, 9}, {.flag = "puzzlesolved1", .clues = {"Clue1_saw"},
                                                          .then = {GoesTo{"main1"}}}},
                       LastFrame{2}},
          {"dresserLock", DialLock{{5, 6, 3, 4, 8, 3}, {.flag = "puzzlesolved2", .clues = {"Clue2_saw"},
                                                        .then = {GoesTo{"main3"}}}},
                          LastFrame{2}},
          {"strongboxLock", DialLock{{5, 2, 4, 3, 6}, {.flag = "puzzlesolved3", .clues = {"Clue3_saw"},
                                                       .then = {GoesTo{"main5"}}}},
                            LastFrame{2}},
          {"seedBoxLock", DialLock{{2, 1, 5, 4, 10}, {.flag = "puzzlesolved4", .clues = {"Clue4_saw"},
                                                      .then = {GoesTo{"main7"}}}},
                          LastFrame{2}},
          {"crateLock", DialLock{{4, 2, 9, 7, 4}, {.flag = "puzzlesolved5", .clues = {"Clue5_saw"},
                                                   .removes = CluePaper, .then = {GoesTo{"main7"}}}},
                        LastFrame{2}},
          {"panel", UseTarget{"obj_hit10"},
                    Rest{25}, DialLock{.answer = {3, 6, 2, 7, 4, 5}, .opens = {.flag = "puzzlesolved6",
                                       .clues = {"Clue6_saw"}}, .distinct = true},
                    LastFrame{30}},
          {"keypad", Waits{"puzzlesolved6"},
                     Rest{2}, Keypad{.code = "3543", .opens = {.flag = "puzzlesolved7", .clues = {"Clue7_saw"},
                                                               .then = {GoesTo{"main7"}}}, .hasEnter = true,
                                     .testCue = "but2"},
                     LastFrame{5}},
          {"flowerButtons", SequenceLock{.buttons = 6, .answer = {1, 4, 6, 3, 5, 2},
                                         .opens = {.flag = "puzzlesolved8", .clues = {"Clue8_saw"},
                                                   .then = {GoesTo{"main6"}}},
                                         .glows = true},
                            LastFrame{2}},
          // Inside the wallet.
          {"walletFlap", Toggle{"open8"}, LastFrame{5}},
      },
      .rules = {
          {"main2", "pump", {Knife}, "obj_hit3"},
          {.scene = "main2", .target = "pump", .items = {Glass}, .flag = "obj_hit4", .frame = 20},
          {.scene = "main3", .target = "gran", .items = {Coin}, .flag = "obj_hit2", .count = 25},
          {.scene = "main4", .target = "cellarDoor", .items = {Bulb}, .flag = "obj_hit7", .frame = 20},
          {"main5", "cupboard", {Key}, "obj_hit11"},
          {.scene = "zoom3", .target = "box", .items = {Button}, .flag = "obj_hit8", .count = 3},
          {"zoom10", "panel", {ScrewDriver}, "obj_hit10"},
          {"zoom13", "soil", {Shovel}, "obj_hit6"},
          {.scene = "zoom13", .target = "soil", .items = {Seeds}, .flag = "obj_hit9", .frame = 30},
          {.scene = "zoom13", .target = "soil", .items = {GlassWithWater}, .flag = "obj_hit5", .frame = 60},
      },
      // clang-format on
  };
}

}  // namespace levels
