#pragma once

#include <gtest/gtest.h>

#include "drive/solver.h"

// A game of one level, played through its real taps, for the tests of that level's own traps.
class InPlay : public testing::Test {
 protected:
  explicit InPlay(int level) : driver({.level = level}), level_(level) {}

  runtime::Visit& visit() const { return *driver.visit(); }
  const runtime::Inventory& inventory() const { return visit().inventory; }
  std::string scene() const { return visit().gameMc.label(); }
  engine::Clip at(const std::string& path) const { return visit().gameMc[path]; }
  bool holds(const std::string& flag) const { return visit().flags.holds(flag); }
  // How many are held; 0 if none.
  int count(int item) const { return inventory().inSlot(inventory().getspace(item)).count; }

  // Plays the solution until the flag holds, and stays where its step left off.
  void playUntil(const std::string& flag) {
    while (!holds(flag)) solver.step();
  }
  void set(std::initializer_list<const char*> flags) {
    for (const char* flag : flags) visit().flags.set(flag);
  }
  void give(int item, int times = 1) {
    for (int time = 0; time < times; ++time) visit().inventory.add(item);
  }
  void show(const std::string& label) {
    visit().gameMc.gotoAndStop(label);
    driver.settle();
  }
  // Selects the item, unless it is selected already: a second press would put it back.
  void select(int item) {
    if (inventory().selectedSlot() != inventory().getspace(item)) pressSlotOf(item);
  }
  // Puts the item back, if it is selected.
  void putBack(int item) {
    if (inventory().selectedSlot() == inventory().getspace(item)) pressSlotOf(item);
  }
  void use(int item, const std::string& target) {
    select(item);
    driver.tap(target);
  }
  // Clicks without letting what the click starts run on.
  void clickNow(const std::string& path) {
    const auto point = driver.reaches(path);
    ASSERT_TRUE(point) << path << " cannot be reached in " << scene();
    driver.click(*point);
  }
  // The middle of what a tap on `path` would hit in this scene.
  engine::Point middleOf(const std::string& path) {
    const auto box = driver.boxOf(path);
    EXPECT_TRUE(box) << path << " is not in " << scene();
    return box ? engine::Point{box->x + box->w / 2, box->y + box->h / 2} : engine::Point{};
  }
  // Where a tap reaches `path` in `scene` once the flags hold, found in a game of its own: in this one it may lie
  // under something in flight, which no tap reaches.
  engine::Point whereTapped(std::initializer_list<const char*> flags, const std::string& scene,
                            const std::string& path) const {
    drive::Driver other({.level = level_});
    other.tap("btnPlay");
    for (const char* flag : flags) other.visit()->flags.set(flag);
    other.visit()->gameMc.gotoAndStop(scene);
    other.settle();
    const auto point = other.reaches(path);
    EXPECT_TRUE(point) << path << " cannot be reached in " << scene;
    return point.value_or(engine::Point{});
  }
  // Runs the clock until the clip stands this many frames before its last.
  void waitUntilNear(const engine::Clip& clip, int framesLeft) {
    for (int waited = 0; clip.frame() < clip.frameCount() - framesLeft; waited += 33) {
      ASSERT_LT(waited, 10000) << clip.path() << " never comes to its end";
      driver.wait(33);
    }
  }
  // A thing to take: where it is tapped, the flag that its landing sets, and the item.
  struct Pickup {
    std::string path;
    std::string flag;
    int item;
  };
  // `first` is tapped just before `opener` ends, and `second`, which the opener's end offers once `revealedBy` holds,
  // while the first still flies: the second is not taken until the first has landed, and then each keeps its own slot.
  void expectTakenInTurn(const engine::Clip& opener, const Pickup& first, const Pickup& second,
                         std::initializer_list<const char*> revealedBy) {
    waitUntilNear(opener, 2);
    clickNow(first.path);
    driver.wait(100);
    ASSERT_FALSE(opener.playing()) << opener.path() << " has finished while the first pickup flies";
    ASSERT_EQ(count(first.item), 0) << "the first pickup has landed already";
    driver.click(whereTapped(revealedBy, scene(), second.path));
    driver.settle();
    EXPECT_FALSE(holds(second.flag)) << "the second pickup, tapped during the flight, was not taken";
    driver.tap(second.path);
    EXPECT_TRUE(holds(first.flag) && holds(second.flag));
    expectEachHeldOnce({first.item, second.item});
  }
  // Each of these is held once, in a slot of its own, and nothing else is.
  void expectEachHeldOnce(std::initializer_list<int> items) {
    for (int item : items) EXPECT_EQ(count(item), 1) << "item " << item;
    for (const auto& stack : inventory().stacks()) EXPECT_NE(stack.objectId, 0);
    EXPECT_EQ(inventory().stacks().size(), items.size());
  }
  // Gives the item one at a time up to one short of `needed`, trying it on the target after each: every try does
  // nothing, and the stack stays selected.
  void expectShortStacksRefused(int item, const std::string& target, int needed, const std::string& flag) {
    for (int held = 1; held < needed; ++held) {
      give(item);
      use(item, target);
      EXPECT_FALSE(holds(flag)) << held << " of item " << item;
      EXPECT_EQ(inventory().selectedSlot(), inventory().getspace(item));
      EXPECT_EQ(count(item), held);
    }
  }
  // Taps the buttons `a<N>` of a lock, in order.
  void press(const std::string& clip, std::initializer_list<int> buttons) {
    for (int button : buttons) driver.tap(clip + ".a" + std::to_string(button));
  }
  // The frames of the pieces `q1`... of a puzzle, as one number.
  std::string faces(const std::string& clip, int count) const {
    std::string shown;
    for (int number = 1; number <= count; ++number)
      shown += std::to_string(at(clip + ".q" + std::to_string(number)).frame());
    return shown;
  }

  drive::Driver driver;
  drive::Solver solver{driver};

 private:
  int level_;

  void pressSlotOf(int item) { driver.tap("pos" + std::to_string(inventory().getspace(item))); }
};
