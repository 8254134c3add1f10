#pragma once

#include <filesystem>

namespace platform {

// What is installed with the game.
struct Installation {
  static Installation besideExecutable();

  std::filesystem::path modules() const { return folder / "modules"; }
  std::filesystem::path icon() const { return modules() / "icon.png"; }
  std::filesystem::path font() const { return folder / "fonts" / "interface.ttf"; }

  std::filesystem::path folder;
};

// The game's own folder in the user's data directory, which may not exist and may not be makeable. Empty if the
// user has no data directory at all.
std::filesystem::path userDataFolder();

}  // namespace platform
