// A Country Journey. From the farm by bicycle, on by car and by truck to the river, and over the water by boat: a lock
// at every stop, and at the end of the road the cottage whose cupboard holds the way home.

#include "runtime/table.h"

namespace levels {

using namespace runtime;

Level level09() {
  enum { Rose = 2, PostKey, Wheel, BikeKey, Wire, Binocular, TissuePaper, Bowl, CarKey };
  enum { Magnet = 11, Plier, Bread, BreadPacket, Kerosene, Paper, TruckKey, Cotton, Liquid };
  enum { BowlOfWater = 20, ScrewDriver, CupboardKey, Pearl, Shovel, GateKey, CottageKey, PacketBread };
  // The nine-tile board's places: corners 1 to 4, the middles of its sides 5, 6, 8 and 9, and 7 in the centre.
  //   1 5 2
  //   6 7 8
  //   3 9 4
  const Neighbours nineTiles{{1, 5}, {1, 6}, {2, 5}, {2, 8}, {3, 6}, {3, 9},
                             {4, 8}, {4, 9}, {5, 7}, {6, 7}, {7, 8}, {7, 9}};
  return {
      .kind = Kind::FrameBound,
      .store = "esca3",
      .playErasesUnsavedGame = false,
      .items = {{.id = Rose, .name = "Rose", .counted = true},
                {.id = PostKey, .name = "Key", .picture = "postKey"},
                {Wheel, "Wheel"},
                {.id = BikeKey, .name = "Key", .picture = "bikeKey"},
                {Wire, "Wire"},
                {Binocular, "Binocular"},
                {.id = TissuePaper, .name = "Tissue Paper", .view = "iner3"},
                {.id = Bowl, .name = "Bowl", .picture = "bowl"},
                {.id = CarKey, .name = "Key", .picture = "carKey"},
                {Magnet, "Magnet"},
                {Plier, "Plier"},
                {.id = Bread, .name = "Bread", .view = "iner4", .picture = "bread"},
                {.id = BreadPacket, .name = "Bread Packet", .view = "iner2"},
                {Kerosene, "Kerosene"},
                {.id = Paper, .name = "Paper", .view = "iner1"},
                {.id = TruckKey, .name = "Key", .picture = "truckKey"},
                {Cotton, "Cotton"},
                {Liquid, "Liquid"},
                {.id = BowlOfWater, .name = "Bowl", .picture = "bowlOfWater"},
                {ScrewDriver, "Screw Driver"},
                {.id = CupboardKey, .name = "Key", .picture = "cupboardKey"},
                {.id = Pearl, .name = "Pearl", .counted = true},
                {Shovel, "Shovel"},
                {.id = GateKey, .name = "Key", .picture = "gateKey"},
                {.id = CottageKey, .name = "Key", .picture = "cottageKey"},
                {.id = PacketBread, .name = "Bread", .picture = "packetBread"}},
      .aliases = {{31, Rose}, {32, Rose}, {33, Rose}, {34, Rose}, {35, Rose}, {36, Pearl}},
      .spent = {"obj_taken27", {BreadPacket}},
      .closeUps = {{"main1", {1, 2}},
                   {"main2", {3}},
                   {"main3", {5, 6}},
                   {"main4", {7}},
                   {"main5", {8, 9}},
                   {"main6", {10}},
                   {"main8", {11}},
                   {"main9", {12}},
                   {"main11", {13}},
                   {"main16", {14}}},
      // clang-format off
      .scenes = {
          {"main4", {Sets{"Clue10_saw"}}},
          {"main10", {Sets{"Clue8_saw"}}},
          {"main12", {Sets{"Clue7_saw"}}},
          {"main17", {Sets{"Clue3_saw"}}},
          {"zoom1", {Sets{"Clue1_saw"}}},
          {"zoom2", {Sets{"Clue5_saw"}}},
          {"zoom6", {Sets{"Clue5_saw1"}}},
          {"zoom8", {Sets{"Clue5_saw2"}}},
          {"zoom14", {Sets{"Clue9_saw"}}},
          {"iner4", {Sets{"Clue4_saw"}}},
      },
      .clips = {
          // The farmyard: the gate and the bicycle, each with its own key.
          {"door1", UseTarget{"obj_hit3"}, LastFrame{15}},
          {"cyc", UseTarget{"obj_hit5", "hit2"}, LastFrame{50}},
          {"postBox", Toggle{"open1"}, LastFrame{5}},
          // The barn.
          {"toolChest", Waits{"puzzlesolved2"}, LastFrame{2}},
          {"basket", Toggle{"open2"}, LastFrame{10}},
          // The orchard.
          {"wire", UseTarget{"obj_hit12"}, LastFrame{5}},
          {"binocularCase", Waits{"puzzlesolved3"}, LastFrame{2}},
          // The roadside where the bicycle stops and the car waits.
          {"car", UseTarget{"obj_hit10"}, LastFrame{50}},
          {"keyBox", Waits{"puzzlesolved4"}, LastFrame{2}},
          {"hedge", ClueSource{.staysOpen = false}},
          // The rose garden. All six roses at once fill the vases, and the shelf below gives up its plier.
          {"flow1", UseTarget{"obj_hit2"}, LastFrame{2}},
          {"flow2", Waits{"obj_hit2"}, LastFrame{5}},
          {"self1", Waits{"obj_hit2"}, LastFrame{5}},
          {"stile", Toggle{"open4"}, LastFrame{5}},
          // The meadow: the rose bush, tied up with wire and fed with bread, and the locked cupboard.
          {"ros", UseTarget{"obj_hit6"}, Rest{2}, UseTarget{"obj_hit27"}, Rest{10}, Toggle{"open5"}, LastFrame{15}},
          {"cub", UseTarget{"obj_hit22", "hit2"}, LastFrame{25}},
          {"larder", Waits{"puzzlesolved5"}, LastFrame{2}},
          // The car park by the village shop, with the truck.
          {"truck", UseTarget{"obj_hit17"}, LastFrame{50}},
          {"toolBag", Toggle{"open3"}, LastFrame{5}},
          // The village shop.
          {"shopDrawer", Waits{"puzzlesolved6"}, LastFrame{2}},
          // The lane to the water tower.
          {"firstAidBox", Waits{"puzzlesolved7"}, LastFrame{2}},
          {"roadGate", Toggle{"open8"}, LastFrame{5}},
          // The water tower: the wheel opens the valve, and the bowl is filled.
          {"pipe", UseTarget{"obj_hit4"}, Rest{2}, UseTarget{"obj_hit9"}, LastFrame{30}},
          // The river landing.
          {"boat", UseTarget{"obj_hit15"}, LastFrame{46}},
          {"toolbox", Waits{"puzzlesolved8"}, LastFrame{2}},
          // The boat shed: the rat with the hurt paw wants cotton and liquid, in either order.
          {"rat", Sockets{Cotton, Liquid}, LastFrame{5}},
          // The walled garden: the balance fountain, its garden door, and the patch of soil.
          {"bal1", UseTarget{"obj_hit23"}, LastFrame{5}},
          {"bal2", Waits{"obj_hit23"}, LastFrame{5}},
          {"door2", Waits{"obj_hit23"}, LastFrame{10}},
          {"soil", UseTarget{"obj_hit11", "hit2"}, Rest{10}, UseTarget{"obj_hit24", "hit2"}, LastFrame{48}},
          // The summer-house: four tiles that trade pictures, and the drawer they open.
          {"tiles", FaceSwap{.answer = {2, 1, 4, 3}, .neighbours = chainOf(4),
                             .opens = {.flag = "puzzlesolved9", .clues = {"Clue9_saw"}, .removes = Binocular,
                                       .then = {JumpsTo{2}, Plays{"self"}}}},
                    LastFrame{2}},
          {"self", Waits{"puzzlesolved9"}, LastFrame{5}},
          // The far shore: the bird house whose bird shows the button last pressed.
          {"birdHouse", SequenceLock{.buttons = 6, .answer = {3, 1, 6, 5, 4, 2},
                                     .opens = {.flag = "puzzlesolved10", .clues = {"Clue10_saw"}},
                                     .indicator = "bird"},
                        LastFrame{10}},
          // The lookout: its eyepiece mount takes the binocular.
          {"door3", UseTarget{"obj_hit25"}, LastFrame{15}},
          {"lookout", OnTap{"mc", {IfSelected{Binocular, {GoesTo{"zoom14"}}}}}},
          // The cottage at the end of the road.
          {"cub1", UseTarget{"obj_hit26"}, LastFrame{80}, EndsLevel{}},
          // The locks, each in its close-up.
          {"saddleLock", DialLock{.answer = {6, 9, 8}, .opens = {.flag = "puzzlesolved1", .clues = {"Clue1_saw"}},
                                  .dials = "M"},
                         LastFrame{10}},
          {"tileBoard", TileSwap{.answer = {4, 3, 2, 1, 0, 0, 0, 0, 0}, .neighbours = nineTiles,
                                 .opens = {.flag = "puzzlesolved2", .clues = {"Clue2_saw"}, .removes = Paper,
                                           .then = {GoesTo{"main2"}}}},
                        LastFrame{2}},
          {"caseLock", DialLock{{4, 3, 2, 4}, {.flag = "puzzlesolved3", .clues = {"Clue3_saw"},
                                               .then = {GoesTo{"main3"}}}},
                       LastFrame{2}},
          {"keyBoxLock", DialLock{{2, 6, 3, 4}, {.flag = "puzzlesolved4", .clues = {"Clue4_saw"}, .removes = Bread,
                                                 .then = {GoesTo{"main4"}}}},
                         LastFrame{2}},
          {"larderLock", DialLock{{6, 8, 5, 4}, {.flag = "puzzlesolved5",
                                                 .clues = {"Clue5_saw", "Clue5_saw1", "Clue5_saw2", "puzzlesolved1"},
                                                 .then = {GoesTo{"main6"}}}},
                         LastFrame{2}},
          {"drawerButtons", SequenceLock{.buttons = 5, .answer = {5, 3, 2, 4, 1},
                                         .opens = {.flag = "puzzlesolved6", .clues = {"Clue6_saw"},
                                                   .removes = TissuePaper, .then = {GoesTo{"main8"}}}},
                            LastFrame{2}},
          {"firstAidLock", DialLock{{3, 2, 6, 1, 5, 4}, {.flag = "puzzlesolved7", .clues = {"Clue7_saw"},
                                                         .then = {GoesTo{"main9"}}}},
                           LastFrame{2}},
          {"toolboxLock", DialLock{{2, 3, 5}, {.flag = "puzzlesolved8", .clues = {"Clue8_saw"},
                                               .then = {GoesTo{"main11"}}}},
                          LastFrame{2}},
          {"box", UseTarget{"obj_hit21"}, LastFrame{5}},
          // The inspection views.
          {"paperFold", ClueSource{"Clue2_saw"}, LastFrame{5}},
          {"packetFlap", Toggle{"open7"}, LastFrame{5}},
          {"paper", UseTarget{"obj_hit20"}, LastFrame{10}, Sets{"Clue6_saw"}},
      },
      .rules = {
          {.scene = "main1", .target = "door1", .items = {PostKey}, .flag = "obj_hit3", .zone = "hit1"},
          {.scene = "main1", .target = "cyc", .items = {BikeKey}, .flag = "obj_hit5", .zone = "hit2"},
          {"main3", "wire", {Plier}, "obj_hit12"},
          {"main4", "car", {CarKey}, "obj_hit10"},
          {.scene = "main5", .target = "flow1", .items = {Rose}, .flag = "obj_hit2", .count = 6,
           .then = {PlaysFrom{2}, Plays{"flow2"}, Plays{"self1"}}},
          {.scene = "main6", .target = "ros", .items = {Wire}, .flag = "obj_hit6", .zone = "hit1"},
          {.scene = "main6", .target = "ros", .items = {PacketBread}, .flag = "obj_hit27", .frame = 2, .zone = "hit1"},
          {.scene = "main6", .target = "cub", .items = {CupboardKey}, .flag = "obj_hit22", .zone = "hit2"},
          {"main7", "truck", {TruckKey}, "obj_hit17"},
          {"main10", "pipe", {Wheel}, "obj_hit4"},
          {.scene = "main10", .target = "pipe", .items = {Bowl}, .flag = "obj_hit9", .frame = 2},
          {"main11", "boat", {Kerosene}, "obj_hit15"},
          {.scene = "main12", .target = "rat", .items = {Cotton, Liquid}, .flag = "obj_hit#",
           .then = {FillsSocket{}, If{flagRun("obj_hit", Cotton, Liquid), {After{100, {PlaysFrom{2}}}}}}},
          {.scene = "main13", .target = "bal1", .items = {Pearl}, .flag = "obj_hit23", .zone = "hit1", .count = 2,
           .then = {PlaysFrom{2}, Plays{"bal2"}, Plays{"door2"}}},
          {.scene = "main13", .target = "soil", .items = {Magnet}, .flag = "obj_hit11", .zone = "hit2"},
          {.scene = "main13", .target = "soil", .items = {Shovel}, .flag = "obj_hit24", .frame = 10, .zone = "hit2"},
          {"main16", "door3", {GateKey}, "obj_hit25"},
          {"main17", "cub1", {CottageKey}, "obj_hit26"},
          {"zoom9", "box", {ScrewDriver}, "obj_hit21"},
          {"iner3", "paper", {BowlOfWater}, "obj_hit20"},
      },
      // clang-format on
  };
}

}  // namespace levels
