#pragma once

#include <optional>
#include <string>

#include "engine/level_host.h"
#include "engine/machine.h"
#include "engine/stage.h"
#include "platform/stand_ins/stand_ins.h"
#include "shell/shell.h"

namespace app {

// The whole game on one stage. Its owner feeds it input and time; when any of these calls returns, what it changed is
// saved, so no picture ever shows more than a kill would keep.
class Game {
 public:
  // Starts at the loading bar, or with that level alone. Throws if the first module cannot be loaded.
  Game(engine::Machine machine, engine::LevelStarter startLevel, std::optional<int> onlyLevel = {});

  // No point: the pointer has left the stage, or the finger has lifted.
  void hover(std::optional<engine::Point> at);
  void press(engine::Point at);
  void release(engine::Point at);
  void back();
  void setForeground(bool foreground);
  void advance(double ms);
  // How long nothing will happen without input.
  double msUntilWork() const;

  engine::Stage& stage() { return stage_; }
  // The root of the running level's module; gone while there is none.
  engine::Clip level() const { return shell_ ? shell_->level() : loneLevel_; }
  // "loading" or the shell's label. A level that runs alone is on "game", without coins.
  std::string screen() const;
  int coins() const { return shell_ ? shell_->coins() : 0; }

 private:
  void startShell(engine::LevelStarter startLevel);
  void startAlone(int number, const engine::LevelStarter& startLevel);
  engine::Clip attach(const std::string& module);
  engine::Clip attachRequired(const std::string& module);
  void takeInput(const engine::Action& input);
  void updatePresence();
  // Saves what the event changed, and tells the player once if that fails.
  void commit();

  engine::Machine machine_;
  std::optional<platform::StandIns> standIns_;
  std::optional<shell::Shell> shell_;
  engine::Clip loneLevel_;
  double msUntilIdle_ = shell::Shell::idleThresholdMs;
  bool foreground_ = true;
  bool present_ = true;  // In the foreground and not idle.
  bool warnedOfSaves_ = false;
  // Last, so that it goes before all that its scripts point to.
  engine::Stage stage_;
};

}  // namespace app
