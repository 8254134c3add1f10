// The Guarded Gallery. Shut in a city gallery after closing time, past the dozing night guard, through the paintings
// and the sculptures to the diamond under its beams, and out by the staff door in the back corridor.

#include "runtime/table.h"

namespace levels {

using namespace runtime;

Level level16() {
  enum { Stone = 2, Envelop, Stick, AccessCard, Plier, ScrewDriver, Key, Knife };
  // The door to the back corridor: until the vault lid stands open its lamp flashes and points at the lid.
  const Behaviours pointsAtTheLid{OnTap{"mc", {Unless{{"open2"}, {PlaysRound{"tx"}}}}}};
  return {
      .kind = Kind::FrameBound,
      .store = "esc7",
      .playErasesUnsavedGame = false,
      .items = {{Stone, "Stone"},
                {.id = Envelop, .name = "Envelop", .view = "iner1"},
                {Stick, "Stick"},
                {AccessCard, "Access Card"},
                {Plier, "Plier"},
                {ScrewDriver, "Screw Driver"},
                {Key, "Key"},
                {Knife, "Knife"}},
      .closeUps = {{"main1", {1, 2}},
                   {"main2", {3, 4, 5, 6, 7, 8}},
                   {"main3", {9, 10}},
                   {"main4", {11, 12}},
                   {"main5", {13}},
                   {"main6", {14, 15, 16, 17, 18, 19}},
                   {"main7", {20}}},
      // clang-format off
      .scenes = {
          {"main1", {Link{"walkthrough", Page::Walkthrough, "but1"}}},
          {"zoom1", {Sets{"Clue6_saw"}}},
          {"zoom3", {Sets{"Clue3_saw3"}}},
          {"zoom4", {Sets{"Clue3_saw2"}}},
          {"zoom5", {Sets{"Clue3_saw1"}}},
          {"zoom6", {Sets{"Clue3_saw"}}},
          {"zoom8", {Sets{"Clue7_saw"}}},
          {"zoom10", {Sets{"Clue4_saw"}}},
          {"zoom16", {Sets{"Clue5_saw3"}}},
          {"zoom17", {Sets{"Clue5_saw2"}}},
          {"zoom18", {Sets{"Clue5_saw1"}}},
          {"zoom19", {Sets{"Clue5_saw"}}},
      },
      .clips = {
          // The entrance hall: the guard's booth, whose cracked pane lets its shutter roll up on the sleeping guard,
          // the brass mailbox, and the gallery doors that open once the card reader beside them takes his card.
          {"glass", UseTarget{"obj_hit2"}, Passing{14}, Plays{"sec"}, LastFrame{15}},
          {"sec", Waits{"obj_hit2"}, LastFrame{5}},
          {"sec.man", UseTarget{"obj_hit4", "hit2"}, LastFrame{25}},
          {"mail", UseTarget{"obj_hit8", "hit3"}, LastFrame{15}},
          {"door2", Waits{"obj_hit5"}, LastFrame{5}},
          {"mac", UseTarget{"obj_hit5"}, Passing{9}, GoesTo{"main1"}, LastFrame{10}},
          // The painting gallery's vitrine, whose four dials ask for what the paintings hold.
          {"dial4", DialLock{{5, 6, 2, 3}, {"puzzlesolved3", {"Clue3_saw"}}}, LastFrame{15}},
          // The sculpture gallery: the keypad of the workshop door.
          {"keypad", Keypad{"344156", {.flag = "puzzlesolved6", .clues = {"Clue6_saw"}, .then = {GoesTo{"main3"}}}},
                     LastFrame{2}},
          {"door4", Waits{"puzzlesolved6"}, LastFrame{5}},
          // The restoration workshop: the old safe's four rotary dials, and the workbench drawer.
          {"rotary", RotaryLock{{15, 10, 20, 5}, {.flag = "puzzlesolved2", .clues = {"Clue2_saw"}, .removes = Envelop}},
                     LastFrame{15}},
          {"drawer", Toggle{"open1"}, LastFrame{5}},
          // The guards' office: the key case and its lock, and the folded flap on the notice board.
          {"keyCase", Waits{"puzzlesolved7"}, LastFrame{5}},
          {"dial3", DialLock{{2, 1, 5}, {.flag = "puzzlesolved7", .clues = {"Clue7_saw"}, .then = {GoesTo{"main7"}}}},
                    LastFrame{2}},
          {"flap", ClueSource{.flag = "Clue1_saw", .staysOpen = false}, LastFrame{5}},
          // The diamond hall: the ring of tiles on the vault lid, the lid itself, the alarm's box, whose pins want
          // the pliers, and the door to the back corridor behind the beams.
          {"ring", FaceSwap{.answer = {6, 7, 1, 5, 4, 3, 2, 8}, .neighbours = ringOf(8),
                            .opens = {.flag = "puzzlesolved1", .clues = {"Clue1_saw"}, .then = {GoesTo{"main6"}}}},
                   LastFrame{2}},
          {"lid", Waits{"puzzlesolved1"}, Rest{15}, Toggle{"open2"}, LastFrame{20}},
          {"box", UseTarget{"obj_hit7"}, Rest{25},
                  SequenceLock{.buttons = 6, .answer = {2, 6, 4, 5},
                               .opens = {.flag = "puzzlesolved5", .clues = {"Clue5_saw"}, .removes = Plier,
                                         .then = {GoesTo{"main6"}}, .delay = 500},
                               .tool = Plier, .springs = true},
                  LastFrame{30}},
          {"door5", Waits{"puzzlesolved5"}, pointsAtTheLid, LastFrame{5}, pointsAtTheLid},
          // The back corridor: the staff door's lock, and the door out into the night.
          {"dial8", DialLock{{5, 3, 7, 5, 3, 1, 1, 3},
                             {.flag = "puzzlesolved4", .clues = {"Clue4_saw"}, .then = {GoesTo{"main5"}}}},
                    LastFrame{2}},
          {"door", OnTap{"mc", {If{{"puzzlesolved4"}, {PlaysFrom{2}}}}}, LastFrame{100}, EndsLevel{}},
          // The envelope, opened in the hand: the letter inside is the safe's clue.
          {"cov", UseTarget{"obj_hit9"}, LastFrame{30}, Sets{"Clue2_saw"}},
      },
      .rules = {
          {.scene = "main1", .target = "glass", .items = {Stone}, .flag = "obj_hit2", .zone = "hit1"},
          {.scene = "main1", .target = "sec.man", .items = {Stick}, .flag = "obj_hit4", .zone = "hit2",
           .needs = {"obj_hit2"}},
          {.scene = "main1", .target = "mail", .items = {Key}, .flag = "obj_hit8", .zone = "hit3"},
          {"zoom2", "mac", {AccessCard}, "obj_hit5"},
          {"zoom15", "box", {ScrewDriver}, "obj_hit7"},
          {"iner1", "cov", {Knife}, "obj_hit9"},
      },
      // clang-format on
  };
}

}  // namespace levels
