/*
 * Checks when the game treats the player as gone: after 40 seconds without input, or on losing the
 * foreground. Fakes stand in for the machine, and goesAway() detects the event by its effect, the
 * silencing of a sound it has just planted.
 */
#include "app/game.h"

#include <gtest/gtest.h>

#include "support/fake_machine.h"
#include "support/sketch.h"

namespace {

struct OnlyTheShell : engine::ModuleLoader {
  std::shared_ptr<const engine::Module> load(const std::string& name) override {
    return name == "shell" ? support::bakeSketch(R"(<g q:scenes="loading mainpage level game Finalend"/>)") : nullptr;
  }
  std::string loadFile(const std::string&) override { return ""; }
};

struct Game : testing::Test {
  // The shell answers the player's going away by stopping every sound.
  bool goesAway(const engine::Action& action) {
    // A fresh sound is planted each time, so silence afterwards can only come from this action.
    audio.sounding[1] = "cue";
    action();
    return audio.sounding.empty();
  }
  bool goesAwayWithin(double ms) {
    return goesAway([&] { game.advance(ms); });
  }

  support::FakeSaveFile file;
  engine::Stores stores{file};
  support::FakeAudio audio;
  OnlyTheShell modules;
  support::FakeSystem system;
  engine::Machine machine{stores, audio, modules, system};
  app::Game game{machine, {}};
};

TEST_F(Game, ThePlayerIsIdleOnceAfterFortySecondsWithoutInput) {
  EXPECT_FALSE(goesAwayWithin(39'000));
  game.hover(engine::Point{1, 1});
  EXPECT_FALSE(goesAwayWithin(39'999));
  // 40,000 less the 39,999 ms since the hover leaves 1; the 39,000 ms before it no longer count.
  EXPECT_EQ(game.msUntilWork(), 1);
  EXPECT_TRUE(goesAwayWithin(1));
  EXPECT_GT(game.msUntilWork(), 1000);
  EXPECT_FALSE(goesAwayWithin(100'000));
  game.back();
  EXPECT_TRUE(goesAwayWithin(40'000));
}

TEST_F(Game, APointerOverAWindowInTheBackgroundIsNoReturn) {
  EXPECT_TRUE(goesAway([&] { game.setForeground(false); }));
  game.hover(engine::Point{1, 1});
  EXPECT_FALSE(goesAwayWithin(60'000));
  // Coming back starts a new count of 40 seconds; the hover in the background did not.
  game.setForeground(true);
  EXPECT_TRUE(goesAwayWithin(40'000));
}

TEST_F(Game, ALevelWithoutItsModuleDoesNotStart) {
  // The loader gives null for every name but the shell's.
  EXPECT_THROW(app::Game(machine, {}, 3), std::runtime_error);
}

}  // namespace
