// The Sugar Meadow. A hungry boy sits by the lemonade lake and will not budge until he has eaten all thirty jellies
// of the meadow; the biscuits, the stick, the key, the net and the fish each uncover one more thing on the way.

#include "runtime/table.h"

namespace levels {

using namespace runtime;

Level level08() {
  enum { Jelly = 2, TriangleBiscuit, Stick, HeartBiscuit, Key, RoundBiscuit, Fish, LongBiscuit, FishingNet };
  return {
      .kind = Kind::FrameBound,
      .store = "escape",
      .playErasesUnsavedGame = false,
      .backCue = "close",
      // The four biscuits share a name; each is shaped like the hollow it fits.
      .items = {{Jelly, "Jelly"},
                {.id = TriangleBiscuit, .name = "Biscuit", .picture = "triangleBiscuit"},
                {Stick, "Stick"},
                {.id = HeartBiscuit, .name = "Biscuit", .picture = "heartBiscuit"},
                {Key, "Key"},
                {.id = RoundBiscuit, .name = "Biscuit", .picture = "roundBiscuit"},
                {Fish, "Fish"},
                {.id = LongBiscuit, .name = "Biscuit", .picture = "longBiscuit"},
                {FishingNet, "Fishing Net"}},
      .aliases = pickupsGiving(Jelly, 21, 49),
      .closeUps = {{"main1", {1}},
                   {"main2", {2, 3}},
                   {"main3", {4}},
                   {"main4", {5, 6}},
                   {"main5", {7, 8}},
                   {"main7", {9}},
                   {"zoom9", {10}}},
      // clang-format off
      .scenes = {
          {"main1", {Sets{"Clue4_saw"}}},
          {"main2", {Sets{"Clue6_saw"}, Sets{"Clue5_saw"}}},
          {"main3", {Sets{"Clue7_saw"}}},
          {"main5", {Sets{"Clue2_saw"}}},
          {"main7", {Sets{"Clue1_saw"}}},
      },
      .clips = {
          // The gingerbread house's garden.
          {"door", UseTarget{"obj_hit6"}, Passing{9}, Cue{"door"}, LastFrame{10}},
          {"mailbox", Toggle{"open1"}, LastFrame{5}},
          {"bush", Peek{}},
          // The picnic by the lake. The boy eats the thirty jellies and the meadow is done.
          {"boy", UseTarget{"obj_hit2"}, LastFrame{55}, EndsLevel{}},
          {"cir", UseTarget{.flag = "obj_hit7", .zone = "hit2"}, LastFrame{14}},
          {"rec", UseTarget{.flag = "obj_hit9", .zone = "hit3"}, LastFrame{10}},
          {"basket", Toggle{"open3"}, LastFrame{5}},
          {"hamper", Waits{"puzzlesolved2"}, LastFrame{2}},
          // The orchard.
          {"cup", UseTarget{"obj_hit5"}, LastFrame{10}},
          {"key", UseTarget{.flag = "obj_hit4", .zone = "hit2"}, LastFrame{22}},
          {"beehive", Toggle{"open2"}, LastFrame{15}},
          {"crate", Toggle{"open4"}, LastFrame{5}},
          // Inside the gingerbread house.
          {"pot", UseTarget{"obj_hit8"}, LastFrame{16}},
          {"dresser", Toggle{"open5"}, LastFrame{15}},
          {"cabinet", Waits{"puzzlesolved5"}, LastFrame{2}},
          {"tileBoard", Waits{"open6"}, LastFrame{2}},
          // The lemonade lake. The bells wake the fountain, which shows the safe's colours once it has risen.
          {"lake", UseTarget{"obj_hit10"}, LastFrame{30}},
          {"boat", Waits{"puzzlesolved6"}, LastFrame{2}},
          {"fountain", Waits{"Clue8_saw"}, If{{"puzzlesolved7"}, {PlaysFrom{2}}}, LastFrame{20}, Sets{"Clue8_saw"}},
          {"lilyPad", Peek{}},
          // The candy-cane wood, and the liquorice curtain at its end.
          {"tri", UseTarget{"obj_hit3"}, LastFrame{15}},
          {"curtain", Toggle{"open7"}, LastFrame{5}},
          {"stump", Toggle{"open8"}, LastFrame{5}},
          {"mushroom", Peek{}},
          // The glade behind the curtain.
          {"hollowLog", Peek{}},
          {"cloud", Peek{}},
          // The locks, each in its close-up.
          {"musicBox", SequenceLock{.buttons = 6, .answer = {3, 5, 1, 4, 2, 6},
                                    .opens = {.flag = "puzzlesolved1", .clues = {"Clue1_saw"}}, .glows = true},
                       LastFrame{10}},
          {"hamperLock", DialLock{{1, 4, 2, 3}, {.flag = "puzzlesolved2", .clues = {"Clue2_saw"},
                                                 .then = {GoesTo{"main2"}}}},
                         LastFrame{2}},
          {"chestLock", DialLock{{4, 4, 2, 3}, {.flag = "puzzlesolved3"}}, LastFrame{25}},
          {"jarLock", DialLock{{3, 2, 4}, {.flag = "puzzlesolved4", .clues = {"Clue4_saw"}}},
                      Passing{4}, Cue{"cub"}, LastFrame{5}},
          {"cabinetLock", DialLock{{1, 2, 3, 4}, {.flag = "puzzlesolved5", .clues = {"Clue5_saw"},
                                                  .then = {GoesTo{"main4"}}}},
                          LastFrame{2}},
          {"tiles", MemoryGame{{4, 7, 2, 9, 6, 3, 4, 5, 7, 9, 6, 3, 8, 2, 5, 8},
                               {.flag = "open6", .then = {GoesTo{"main4"}}}},
                    LastFrame{2}},
          {"bells", SequenceLock{.buttons = 3, .answer = {3, 2, 1, 2, 3, 2, 1, 2, 3, 1, 3, 2, 3},
                                 .opens = {.flag = "puzzlesolved7", .clues = {"Clue7_saw"},
                                           .then = {GoesTo{"main5"}}},
                                 .tallies = true},
                    LastFrame{2}},
          {"boatLock", DialLock{{7, 7, 3, 3}, {.flag = "puzzlesolved6", .clues = {"Clue6_saw"},
                                               .then = {GoesTo{"main5"}}}},
                       LastFrame{2}},
          {"safeLock", DialLock{{4, 3, 5, 2}, {.flag = "puzzlesolved8", .clues = {"Clue8_saw"}}}, LastFrame{10}},
      },
      .rules = {
          {"main1", "door", {Key}, "obj_hit6"},
          {.scene = "main2", .target = "boy", .items = {Jelly}, .flag = "obj_hit2", .zone = "hit1", .count = 30},
          {.scene = "main2", .target = "cir", .items = {RoundBiscuit}, .flag = "obj_hit7", .zone = "hit2"},
          {.scene = "main2", .target = "rec", .items = {LongBiscuit}, .flag = "obj_hit9", .zone = "hit3"},
          {.scene = "main3", .target = "cup", .items = {HeartBiscuit}, .flag = "obj_hit5", .zone = "hit1"},
          {.scene = "main3", .target = "key", .items = {Stick}, .flag = "obj_hit4", .zone = "hit2"},
          {"main4", "pot", {Fish}, "obj_hit8"},
          {"main5", "lake", {FishingNet}, "obj_hit10"},
          {"main6", "tri", {TriangleBiscuit}, "obj_hit3"},
      },
      // clang-format on
  };
}

}  // namespace levels
