// The thatched cottage's own traps, each played as a player would meet it.

#include <gtest/gtest.h>

#include <sstream>

#include "drive/solver.h"

namespace {

constexpr int cottage = 6;

struct Cottage : testing::Test {
  // Plays the solution until the flag holds, and stays where its step left off.
  void playUntil(const std::string& flag) {
    while (!holds(flag)) solver.step();
  }
  bool holds(const std::string& flag) const { return driver.visit()->flags.holds(flag); }
  engine::Clip at(const std::string& path) const { return driver.visit()->gameMc[path]; }
  std::string scene() const { return driver.visit()->gameMc.label(); }
  void tap(const std::string& paths) {
    std::istringstream each(paths);
    for (std::string path; each >> path;) driver.tap(path);
  }
  std::string faces() const {
    std::string shown;
    for (int dial = 1; dial <= 6; ++dial) shown += std::to_string(at("panel.N" + std::to_string(dial)).frame());
    return shown;
  }

  drive::Driver driver{{.level = cottage}};
  drive::Solver solver{driver};
};

// Each dial of the gate's panel skips the tools that the others show. Once the two that are turned hold the last two
// tools between them, a further turn finds nothing free ahead: the dial keeps its tool, and play goes on.
TEST_F(Cottage, APanelDialWithNoFreeToolAheadKeepsItsOwn) {
  playUntil("obj_hit10");
  ASSERT_EQ(scene(), "zoom10");
  ASSERT_EQ(at("panel").frame(), 25);

  tap("N1 N2 N1 N2 N1 N2");
  EXPECT_EQ(faces(), "671111");
  tap("N1");
  EXPECT_EQ(faces(), "671111");
  EXPECT_FALSE(driver.visit()->gameMc.locked());

  tap("backbtn zoom10 N3 N1 N5 N6 N2 N4");
  EXPECT_TRUE(holds("puzzlesolved6"));
  EXPECT_EQ(at("panel").frame(), 30);
  EXPECT_EQ(scene(), "zoom10");
}

// The cellar door opens once onto the dark; a second tap on it neither lights the steps nor shuts it, and only the
// bulb lets the player down.
TEST_F(Cottage, TheDarkCellarDoorLightsOnlyForTheBulb) {
  playUntil("open4");
  ASSERT_EQ(scene(), "main4");
  EXPECT_EQ(at("cellarDoor").frame(), 20);
  EXPECT_FALSE(driver.tryTap("cellarDoor.mc"));
  driver.click({380, 330});
  driver.settle();
  EXPECT_EQ(at("cellarDoor").frame(), 20);
  EXPECT_TRUE(holds("open4"));
  EXPECT_FALSE(holds("obj_hit7"));
  EXPECT_FALSE(driver.reaches("main5"));

  driver.restart();
  driver.settle();
  driver.tap("load_btn");
  ASSERT_EQ(scene(), "main4");
  EXPECT_EQ(at("cellarDoor").frame(), 20) << "left dark, it is found open and dark";

  playUntil("obj_hit7");
  EXPECT_EQ(at("cellarDoor").frame(), 25);
  EXPECT_TRUE(driver.tryTap("main5"));
}

}  // namespace
