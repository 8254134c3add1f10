#pragma once

#include "shell/game_screen.h"

namespace shell {

// The front end: its screens, and its answers to the life cycle of the application.
class Shell {
 public:
  // How long without input counts as idle.
  static constexpr double idleThresholdMs = 40'000;
  static constexpr char moduleName[] = "shell";

  // Runs the shell on `main`, the root of its module, attached to the stage.
  Shell(const engine::Clip& main, engine::Machine machine, engine::Services services, engine::LevelStarter starter);
  Shell(const Shell&) = delete;

  // The back key: opens the exit dialog.
  void handleKeys() const;
  // The player has gone idle, or the application to the background.
  void deActivate();
  // The player is back, from either.
  void activate();
  // Shows for a while, over every screen, that progress cannot be kept in that folder. During the loading bar, which
  // the start-up reel covers, it waits for the screen after it.
  void warnThatProgressIsNotKept(const std::string& folder);

  std::string screen() const { return common_.main.label(); }
  int coins() const { return common_.progress.coinPoint; }
  // The root of the hosted level; gone when there is none.
  const engine::Clip& level() const { return gameScreen_.level(); }

 private:
  void bindScreen(const char* label, engine::Action enter);
  void enterTitle();
  void enterFinalScreen();
  void armMakerLinks() const;
  void showSavesNotice();

  Common common_;
  Shares shares_;
  EarnPanel earnPanel_{common_, shares_};
  LevelSelect levelSelect_{common_, earnPanel_};
  GameScreen gameScreen_;
  std::string unkeptFolder_;  // Where progress cannot be kept, until the notice has been shown.
};

}  // namespace shell
