// The country journey's own rules, each played as a player would meet them.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <sstream>

#include "drive/solver.h"
#include "pictures_drawn.h"

namespace {

constexpr int journey = 9;
enum { Rose = 2, PostKey = 3, Binocular = 7, Liquid = 19 };

struct Journey : testing::Test {
  // Plays the solution until the flag holds, and stays where its step left off.
  void playUntil(const std::string& flag) {
    while (!holds(flag)) solver.step();
  }
  bool holds(const std::string& flag) const { return driver.visit()->flags.holds(flag); }
  engine::Clip at(const std::string& path) const { return driver.visit()->gameMc[path]; }
  std::string scene() const { return driver.visit()->gameMc.label(); }
  const runtime::Inventory& inventory() const { return driver.visit()->inventory; }
  void tap(const std::string& paths) {
    std::istringstream each(paths);
    for (std::string path; each >> path;) driver.tap(path);
  }
  void select(int item) { driver.tap("pos" + std::to_string(inventory().getspace(item))); }

  drive::Driver driver{{.level = journey}};
  drive::Solver solver{driver};
};

// Roses from six clips gather in one stack, each clip keeping its own flag; five of them leave the vases empty, and the
// sixth lets the whole stack go at once.
TEST_F(Journey, OnlyAllSixRosesFillTheVasesAndTheStackGoesWhole) {
  playUntil("obj_taken33");
  EXPECT_TRUE(holds("obj_taken31") && holds("obj_taken34")) << "each rose's own clip is counted taken";
  ASSERT_EQ(inventory().inSlot(inventory().getspace(Rose)).count, 5);
  ASSERT_EQ(scene(), "main5");
  select(Rose);
  tap("flow1.hit1");
  EXPECT_FALSE(holds("obj_hit2"));
  EXPECT_EQ(at("flow1").frame(), 1);

  playUntil("obj_hit2");
  EXPECT_EQ(inventory().getspace(Rose), 0);
  EXPECT_EQ(at("self1").frame(), 5);
}

// Seven items share the name "Key", and each opens its own lock alone.
TEST_F(Journey, AKeyOpensOnlyItsOwnLock) {
  playUntil("obj_taken3");
  select(PostKey);
  tap("cyc.hit2");
  EXPECT_FALSE(holds("obj_hit5") || holds("obj_hit3"));
  EXPECT_EQ(at("cyc").frame(), 1);
  tap("door1.hit1");
  EXPECT_TRUE(holds("obj_hit3"));
}

// The rat takes the cotton and the liquid in either order, each shown on its paw; once both are in it moves off 100 ms
// later. A player who leaves at once finds it moved off on coming back.
TEST_F(Journey, TheRatShowsWhatItHasAndADelayCutShortLeavesItDone) {
  playUntil("obj_hit18");
  ASSERT_EQ(scene(), "main12");
  EXPECT_TRUE(at("rat.s18").visible() && !at("rat.s19").visible());
  EXPECT_FALSE(driver.reaches("object22"));

  driver.tap("main11");
  driver.tap("main12");
  EXPECT_EQ(at("rat").frame(), 1) << "the cotton stays on the paw from one visit to the next";
  EXPECT_TRUE(at("rat.s18").visible());

  select(Liquid);
  driver.click(*driver.reaches("rat.hit1"));
  ASSERT_TRUE(holds("obj_hit19"));
  driver.click(*driver.reaches("main11"));
  driver.settle();
  ASSERT_EQ(scene(), "main11");
  driver.tap("main12");
  EXPECT_EQ(at("rat").frame(), 5);
  EXPECT_TRUE(driver.reaches("object22"));
}

// The lookout's cradle answers only to the binocular held selected, and leaves it selected.
TEST_F(Journey, TheLookoutOpensOnlyForTheSelectedBinocular) {
  playUntil("Clue9_saw");
  ASSERT_EQ(scene(), "zoom14");
  EXPECT_EQ(inventory().selected().objectId, Binocular);

  tap("backbtn");
  select(Binocular);
  EXPECT_EQ(inventory().selected().objectId, 0);
  tap("lookout.mc");
  EXPECT_EQ(scene(), "main16");
  select(Binocular);
  tap("lookout.mc");
  EXPECT_EQ(scene(), "zoom14");
}

}  // namespace

namespace {

// The nine tiles stand where the table's neighbours say (slots 1 5 2, 6 7 8, 3 9 4 in rows): two are one step apart
// on screen exactly when they may swap.
TEST_F(Journey, TheNineTilesStandAsTheirNeighboursSay) {
  playUntil("obj_hit3");
  tap("main2 zoom3");
  std::map<int, engine::Point> place;
  for (int tile = 1; tile <= 9; ++tile) place[tile] = at("tileBoard.N" + std::to_string(tile)).position();
  const std::set<std::pair<int, int>> neighbours{{1, 5}, {1, 6}, {2, 5}, {2, 8}, {3, 6}, {3, 9},
                                                 {4, 8}, {4, 9}, {5, 7}, {6, 7}, {7, 8}, {7, 9}};
  const double step = std::abs(place[5].x - place[1].x) + std::abs(place[5].y - place[1].y);
  for (int one = 1; one <= 9; ++one) {
    for (int other = one + 1; other <= 9; ++other) {
      const double apart = std::abs(place[one].x - place[other].x) + std::abs(place[one].y - place[other].y);
      EXPECT_EQ(std::abs(apart - step) < 1, neighbours.contains({one, other})) << "tiles " << one << " and " << other;
    }
  }
}

}  // namespace

namespace {

// The summer-house cells trade frames, so each frame must be the same landmark in every cell: a cell that drew its
// faces from its own place would show two churches where the player sees a swap.
TEST_F(Journey, EverySummerHouseCellShowsOneLandmarkForEachFrame) {
  playUntil("Clue9_saw");
  tap("backbtn main15 main11 main13 main14");
  ASSERT_EQ(scene(), "main14");
  expectEachFaceAlikeInEveryCell(at("tiles"), "N", 4);
}

}  // namespace
