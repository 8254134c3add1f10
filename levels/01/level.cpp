// The Photographer's Study. Four buttons uncover the door's keypad, whose code needs both the slides and the camera.

#include "runtime/table.h"

namespace levels {

using namespace runtime;

// Flags tie the entries together: what one sets, another lists in `clues` or waits for. Scene
// zoom4 sets Clue1_saw for the trunk, the three pencils used on img set Clue2_saw for the pencil
// box, and the album gives Clue4_saw for the cabinet lock. The keypad lists Clue3_saw, from the
// slide case, and obj_hit10, from the camera, and raises puzzlesolved3, which the door tests. Both
// ends are plain strings, so a name changed at one end alone still compiles.
Level level01() {
  // The ids count up from 2: pencils 2 to 4, buttons 5 to 8, Specs 9, Lens 10. Flag names spell
  // these numbers out, as in obj_hit10 for the Lens or obj_hit2 to obj_hit4 for img.s2 to img.s4,
  // so inserting or reordering an enumerator parts items from their flags. Sockets and flagRun get
  // just the first and last id of a group, so each group has to stay contiguous.
  enum { RedPencil = 2, GreenPencil, YellowPencil, RoundButton, TriangleButton, SquareButton, StarButton, Specs, Lens };
  // Designated initializers must follow the order in which the struct declares its fields, or the
  // table does not compile. Specs is listed as spent under obj_taken10, which carries the number
  // of the Lens, not its own.
  return {
      .kind = Kind::FrameBound,
      .store = "ees1",
      .playButton = "play_btnk",
      .flashes = true,
      .backCue = "close",
      .pieceCue = "but1",
      .items = {{RedPencil, "Red Pencil"},
                {GreenPencil, "Green Pencil"},
                {YellowPencil, "Yellow Pencil"},
                {.id = RoundButton, .name = "Button", .picture = "roundButton"},
                {.id = TriangleButton, .name = "Button", .picture = "triangleButton"},
                {.id = SquareButton, .name = "Button", .picture = "squareButton"},
                {.id = StarButton, .name = "Button", .picture = "starButton"},
                {.id = Specs, .name = "Specs", .view = "iner1"},
                {Lens, "Lens"}},
      .spent = {"obj_taken10", {Specs}},
      .closeUps = {{"main1", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}}, {"zoom3", {12}}},
      .buttons = {WalkthroughButton{"walkthroughBtn"}, Link{"developerBtn", Page::App},
                  Link{"socialBtn", Page::Social, "but1"}},
      .scenes = {{"zoom4", {Sets{"Clue1_saw"}}}},
      // clang-format off
      .clips = {
          {"trunk", DialLock{{1, 4, 3, 2}, {.flag = "puzzlesolved1", .clues = {"Clue1_saw"}, .pays = true}},
                    Passing{2}, Cue{"cub"}, LastFrame{5}},
          {"pencilBox", DialLock{{4, 2, 1}, {.flag = "puzzlesolved2", .clues = {"Clue2_saw"}, .pays = true}},
                        Passing{2}, Cue{"cub"}, LastFrame{5}},
          {"cabinetLock", DialLock{{2, 5, 3, 1, 4},
                                   {.flag = "puzzlesolved4", .clues = {"Clue4_saw"}, .then = {GoesTo{"main1"}}}},
                          LastFrame{2}},
          {"cabinet", If{{"puzzlesolved4", "obj_taken6"}, {JumpsTo{6}}}, Waits{"puzzlesolved4"},
                      Rest{5}, LastFrame{6}, OnTap{"mc", {JumpsTo{5}}}},
          {"drawer", Toggle{"open1", "cub"}, LastFrame{5}},
          {"satchel", Toggle{"open2"}, LastFrame{5}},
          {"album", ClueSource{"Clue4_saw"}, LastFrame{5}},
          {"slideCase", ClueSource{"Clue3_saw"}, LastFrame{5}},
          {"img", UseTarget{}},
          {"img.s2", Waits{"obj_hit2"}, LastFrame{15}},
          {"img.s3", Waits{"obj_hit3"}, LastFrame{15}},
          {"img.s4", Waits{"obj_hit4"}, LastFrame{15}},
          {"cam", UseTarget{"obj_hit10"}, Passing{19}, LocksInput{false}, LastFrame{101}, PlaysFrom{20}},
          {"pas", Sockets{RoundButton, StarButton},
                  LastFrame{2}, Keypad{.code = "1535147", .opens = {.flag = "puzzlesolved3",
                                       .clues = {"Clue3_saw", "obj_hit10"}, .then = {GoesTo{"main1"}}}, .testCue = "but1"}},
          {"door", If{{"puzzlesolved3"}, {PlaysFrom{2}}}, Passing{2}, Cue{"door"}, LastFrame{7}, EndsLevel{}},
      },
      .rules = {
          {"zoom1", "cam", {Lens}, "obj_hit10"},
          {.scene = "zoom8", .target = "img", .items = {RedPencil, GreenPencil, YellowPencil}, .flag = "obj_hit#",
           .then = {FillsSocket{}, If{flagRun("obj_hit", RedPencil, YellowPencil), {Sets{"Clue2_saw"}}}}},
          {.scene = "zoom11", .target = "pas", .items = {RoundButton, TriangleButton, SquareButton, StarButton},
           .flag = "obj_hit#",
           .then = {FillsSocket{}, If{flagRun("obj_hit", RoundButton, StarButton), {After{100, {JumpsTo{2}}}}}}},
      },
      // clang-format on
  };
}

}  // namespace levels
