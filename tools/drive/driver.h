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
#include "engine/targets.h"
#include "levels/catalog.h"
#include "platform/folders.h"
#include "platform/renderer.h"
#include "scratch/temporary_folder.h"

namespace drive {

struct Options {
  std::filesystem::path saves;  // Empty: a temporary folder.
  std::optional<int> level;     // Runs alone, without the shell.
  std::ostream* recording = nullptr;
  std::ostream* console = nullptr;
  bool remembersModules = true;  // Rather than reading one again at every load, as the real game does.
  platform::Installation installation = platform::Installation::besideExecutable();
  // Asked at every start of the game.
  std::function<engine::LevelStarter(engine::Machine, levels::VisitWatcher)> rules = levels::starter;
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
  // A point where the hit test reaches the clip whose dotted path ends so.
  std::optional<engine::Point> reaches(std::string_view pathEnd);
  // Clicks there, and settles. Where there is no such point, `tryTap` says false and `tap` throws.
  bool tryTap(std::string_view pathEnd);
  void tap(std::string_view pathEnd);
  // Clicks `pathEnd` and runs the clock until `shown` can be reached and stands still, or nothing is under way: a
  // glimpse of what a clip shows only while it plays.
  bool tapToShow(std::string_view pathEnd, std::string_view shown);
  // Where `pathEnd` lies on the stage, covered or not.
  std::optional<engine::Rect> boxOf(std::string_view pathEnd);
  // Drops the game as a kill would, and starts it on the same saves. All clips of the old one read as gone.
  void restart();

  void shot(const std::filesystem::path& file);
  // Only those that a tap can reach.
  std::vector<engine::Target> targets();

  app::Game& game();
  engine::Stores& stores();
  HeadlessSystem& system() { return system_; }
  const platform::Installation& installation() const { return options_.installation; }
  // Null while no level is loaded.
  runtime::Visit* visit() const { return visit_.lock().get(); }
  // Every flag that has held at any moment, over all restarts.
  const std::set<std::string>& ever() const { return ever_; }

 private:
  struct Run;

  Run& run();
  void watch(const std::shared_ptr<runtime::Visit>& visit);
  void requireRunning();
  long runToNextFrame(long mostMs);
  void record(std::string_view command, std::initializer_list<double> numbers = {}) const;

  Options options_;
  std::optional<scratch::TemporaryFolder> temporarySaves_;
  HeadlessSystem system_;
  Silence audio_;
  RememberingLoader modules_;
  std::weak_ptr<runtime::Visit> visit_;
  std::set<std::string> ever_;
  std::optional<platform::Renderer> renderer_;
  std::unique_ptr<Run> run_;
};

}  // namespace drive
