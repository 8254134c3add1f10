// The farmhouse's own traps: orders of play in which a thing the way out needs could be lost for good.

#include <gtest/gtest.h>

#include "drive/routes.h"

namespace {

enum { Diamond = 4, Triangle, Square, Hexagon, Crowbar, Camera = 13 };

struct Farmhouse : testing::Test {
  // In the hall of a new game, with the key on the nail taken.
  Farmhouse() { solver.step(); }

  runtime::Visit& visit() const { return *driver.visit(); }
  std::string scene() const { return visit().gameMc.label(); }
  bool carries(int item) const {
    return std::ranges::count(visit().inventory.stacks(), item, &runtime::Stack::objectId) == 1;
  }
  engine::Clip at(const std::string& path) const { return visit().gameMc[path]; }

  void set(std::initializer_list<const char*> flags) {
    for (const char* flag : flags) visit().flags.set(flag);
  }
  void give(std::initializer_list<int> items) {
    for (int item : items) visit().inventory.add(item);
  }
  void show(const std::string& label) {
    visit().gameMc.gotoAndStop(label);
    driver.settle();
  }
  // Selects the item in its slot, and presses the target with it.
  void use(int item, const std::string& target) {
    driver.tap("pos" + std::to_string(visit().inventory.slotFor(item)));
    driver.tap(target);
  }
  // Where the weather clock's case shows the camera once its door has opened.
  static constexpr engine::Point cameraInItsCase{640, 350};
  // Clicks without letting what the click starts run on.
  void clickNow(const std::string& path) {
    const auto point = driver.reaches(path);
    ASSERT_TRUE(point) << path << " cannot be reached";
    driver.click(*point);
  }
  // Places every shape and solves the swap in the close-up: tiles 1 and 3, 2 and 3, 3 and 4.
  void solveThePanel() {
    set({"i4_hit", "i5_hit", "i6_hit", "i7_hit"});
    show("zoom19");
    for (const char* tile : {"i1", "i3", "i2", "i3", "i3", "i4"}) driver.tap(tile);
  }

  drive::Driver driver{{.level = 7}};
  drive::Solver solver{driver};
};

TEST_F(Farmhouse, TheLastShapeShowsTheTilesOnTheirStartingFacesAndTheyExchangeInPairs) {
  set({"i4_hit", "i5_hit", "i6_hit"});
  give({Hexagon});
  show("zoom19");
  EXPECT_EQ(at("m4zm19").frame(), 1);
  use(Hexagon, "m4zm19");
  ASSERT_EQ(at("m4zm19").frame(), 2);
  std::string faces;
  for (const char* tile : {"i1", "i2", "i3", "i4"}) faces += std::to_string(at("m4zm19." + std::string(tile)).frame());
  EXPECT_EQ(faces, "2413");
  driver.tap("i1");
  driver.tap("i3");
  EXPECT_EQ(at("m4zm19.i1").frame(), 1);
  EXPECT_EQ(at("m4zm19.i2").frame(), 4);
  EXPECT_EQ(at("m4zm19.i3").frame(), 2);
}

// The camera's photograph opens the chest in the bedroom; a swap solved before that lock must leave the camera.
TEST_F(Farmhouse, TheCameraStaysUntilTheLockThatItsPhotographOpens) {
  give({Camera});
  solveThePanel();
  EXPECT_EQ(scene(), "main4");
  EXPECT_TRUE(visit().flags.holds("num19_corrected"));
  EXPECT_TRUE(carries(Camera));

  set({"Clue3_saw"});
  show("zoom19");
  EXPECT_TRUE(carries(Camera));

  set({"num12_corrected"});
  show("zoom19");
  EXPECT_EQ(scene(), "main4");
  EXPECT_FALSE(carries(Camera));
}

// The boards and the hatch stay open, so the cellar can be reached again from the hall, and left again.
TEST_F(Farmhouse, TheHatchAndTheCellarCanBeReachedAgainAfterTheFirstVisit) {
  give({Crowbar});
  show("zoom3");
  use(Crowbar, "m1zm3");
  ASSERT_EQ(scene(), "zoom4");
  driver.tap("backbtn");
  driver.tap("zoom4");
  ASSERT_EQ(scene(), "zoom4");
  show("zoom3");
  driver.tap("zoom4");
  ASSERT_EQ(scene(), "zoom4");

  for (const char* dial : {"a2", "a2", "a2", "a2", "a3", "a3", "a4", "a4", "a4"}) driver.tap(dial);
  driver.tap("a1");
  ASSERT_EQ(scene(), "main7");
  driver.tap("main1");
  ASSERT_EQ(scene(), "main1");
  driver.tap("zoom4");
  driver.tap("main7");
  EXPECT_EQ(scene(), "main7");
}

// The camera is revealed while the triangle can still be tapped: each must reach a slot of its own.
TEST_F(Farmhouse, APickupTappedWhileAnotherFliesWaitsAndBothAreKept) {
  set({"num13_corrected"});
  show("main3");
  clickNow("m3zm11");
  driver.wait(380);
  driver.click(cameraInItsCase);
  driver.settle();
  EXPECT_TRUE(carries(Triangle));
  EXPECT_FALSE(carries(Camera));
  driver.click(cameraInItsCase);
  driver.settle();
  EXPECT_TRUE(carries(Triangle) && carries(Camera));
  EXPECT_NE(visit().inventory.slotFor(Triangle), visit().inventory.slotFor(Camera));
}

}  // namespace
