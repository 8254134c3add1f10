#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string_view>
#include <vector>

#include "app/game.h"
#include "drive/headless_machine.h"
#include "drive/temporary_folder.h"
#include "engine/targets.h"
#include "levels/catalog.h"
#include "platform/folders.h"
#include "platform/renderer.h"

namespace drive {

struct Options {
  std::filesystem::path saves;  // Empty: a temporary folder.
  std::optional<int> level;     // Runs alone, without the shell.
  std::ostream* recording = nullptr;
  std::ostream* console = nullptr;
  platform::Installation installation = platform::Installation::besideExecutable();
  // Asked at every start of the game.
  std::function<engine::LevelStarter(engine::Machine)> rules = [](engine::Machine machine) {
    return levels::starter(machine);
  };
};

// Plays the real game without a window, on a clock that runs only when told to. What cannot be done throws
// std::runtime_error.
class Driver {
 public:
  explicit Driver(Options options);
  ~Driver();

  void click(engine::Point at);
  void hover(engine::Point at);
  void back();
  void wait(long ms);
  // Runs the clock for a frame, and on until nothing is under way, but for no more than 20 s.
  void settle();
  // Clicks where the hit test reaches the clip whose dotted path ends so, and settles.
  void tap(std::string_view pathEnd);
  // Drops the game as a kill would, and starts it on the same saves. All clips of the old one read as gone.
  void restart();

  void shot(const std::filesystem::path& file);
  // Only those that a tap can reach.
  std::vector<engine::Target> targets();

  app::Game& game();
  engine::Stores& stores();
  HeadlessSystem& system() { return system_; }
  // `observer` is called after every input, frame and restart.
  void observe(std::function<void()> observer) { observer_ = std::move(observer); }

 private:
  struct Run;

  Run& run();
  void requireRunning();
  long runToNextFrame(long mostMs);
  void record(std::string_view command, std::initializer_list<double> numbers = {}) const;

  Options options_;
  std::optional<TemporaryFolder> temporarySaves_;
  HeadlessSystem system_;
  Silence audio_;
  RememberingLoader modules_;
  std::function<void()> observer_ = [] {};
  std::optional<platform::Renderer> renderer_;
  std::unique_ptr<Run> run_;
};

}  // namespace drive
