#pragma once

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "engine/machine.h"
#include "platform/archive_loader.h"
#include "platform/desktop_system.h"

// The parts of the machine that a run without a window replaces.
namespace drive {

class Silence : public engine::Audio {
 public:
  Channel play(const engine::Module&, std::string_view, double, Repeat) override { return 0; }
  void stop(Channel) override {}
  void stopAll() override {}
};

// Notes what the game asks of the desktop, and does none of it.
struct HeadlessSystem : engine::System {
  explicit HeadlessSystem(std::ostream* console) : console(console) {}

  void openLink(std::string_view link) override { lastLink = link; }
  void log(std::string_view line) override {
    if (console) *console << line << '\n';
  }
  int dayOfMonth() override { return day; }
  bool copyToClipboard(const std::string& text) override {
    clipboard = text;
    return true;
  }
  void exit() override { exited = true; }

  std::ostream* console;
  int day = platform::localDayOfMonth();
  std::string lastLink;
  std::string clipboard;
  bool exited = false;
};

// Unpacks each module once, however often the game is restarted.
class RememberingLoader : public platform::ArchiveLoader {
 public:
  using ArchiveLoader::ArchiveLoader;

  std::shared_ptr<const engine::Module> load(const std::string& name) override {
    if (!remembers) return ArchiveLoader::load(name);
    auto& module = loaded_[name];
    if (!module) module = ArchiveLoader::load(name);
    return module;
  }

  bool remembers = true;

 private:
  std::map<std::string, std::shared_ptr<const engine::Module>> loaded_;
};

}  // namespace drive
