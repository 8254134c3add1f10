#include "app/game.h"

#include <stdexcept>

namespace app {

Game::Game(engine::Machine machine, engine::LevelStarter startLevel, std::optional<int> onlyLevel) : machine_(machine) {
  if (onlyLevel) {
    startAlone(*onlyLevel, startLevel);
  } else {
    startShell(std::move(startLevel));
  }
  // Runs the scripts of the first frame.
  advance(0);
}

void Game::hover(std::optional<engine::Point> at) {
  takeInput([&] { stage_.pointer().moveTo(at); });
}

void Game::press(engine::Point at) {
  takeInput([&] { stage_.pointer().press(at); });
}

void Game::release(engine::Point at) {
  takeInput([&] { stage_.pointer().release(at); });
}

void Game::back() {
  takeInput([&] {
    if (shell_) shell_->handleKeys();
  });
}

void Game::setForeground(bool foreground) {
  foreground_ = foreground;
  if (foreground) msUntilIdle_ = shell::Shell::idleThresholdMs;
  updatePresence();
  commit();
}

void Game::advance(double ms) {
  // Timers that fall after the moment of going idle must find the player away.
  const double beforeIdle = std::min(ms, msUntilIdle_);
  stage_.advance(beforeIdle);
  msUntilIdle_ -= beforeIdle;
  updatePresence();
  if (ms > beforeIdle) stage_.advance(ms - beforeIdle);
  commit();
}

double Game::msUntilWork() const {
  return present_ ? std::min(stage_.msUntilWork(), msUntilIdle_) : stage_.msUntilWork();
}

std::string Game::screen() const {
  if (!shell_) return "game";
  const std::string label = shell_->screen();
  return label.empty() ? "loading" : label;
}

// The game can be played without the stand-ins' module: their services are then not supported.
void Game::startShell(engine::LevelStarter startLevel) {
  const engine::Clip main = attachRequired(shell::Shell::moduleName);
  standIns_.emplace(attach(platform::StandIns::moduleName), machine_.system);
  shell_.emplace(main, machine_, standIns_->services(), std::move(startLevel));
}

void Game::startAlone(int number, const engine::LevelStarter& startLevel) {
  loneLevel_ = attachRequired(engine::levelModuleName(number));
  if (!startLevel(number, loneLevel_, nullptr)) throw std::runtime_error("no rules for " + loneLevel_.name());
}

engine::Clip Game::attach(const std::string& module) {
  const auto loaded = machine_.modules.load(module);
  return loaded ? stage_.root().attach(loaded, module) : engine::Clip();
}

engine::Clip Game::attachRequired(const std::string& module) {
  const engine::Clip root = attach(module);
  if (!root) throw std::runtime_error("the module " + module + " is missing or damaged");
  return root;
}

// The player is back before the input counts, so that a tap which wakes the game is not taken for an idle one.
void Game::takeInput(const engine::Action& input) {
  msUntilIdle_ = shell::Shell::idleThresholdMs;
  updatePresence();
  input();
  commit();
}

void Game::commit() {
  machine_.stores.commit();
  // A copy of the saves waits until the player only looks: shown, with nothing due for a while.
  constexpr double lookingMs = 50;
  if (!stage_.needsDrawing() && stage_.msUntilWork() > lookingMs) machine_.stores.keepWantedCopy();
  const std::string folder = machine_.stores.failingFolder();
  if (folder.empty() || !shell_ || std::exchange(warnedOfSaves_, true)) return;
  shell_->warnThatProgressIsNotKept(folder);
}

void Game::updatePresence() {
  const bool present = foreground_ && msUntilIdle_ > 0;
  if (std::exchange(present_, present) == present || !shell_) return;
  if (present) {
    shell_->activate();
  } else {
    shell_->deActivate();
  }
}

}  // namespace app
