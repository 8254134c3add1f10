#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/module.h"

namespace bake {

struct Order {
  std::filesystem::path root;   // A module's module.svg, or any one drawing.
  std::filesystem::path cache;  // Where painted pictures are kept between runs.
  std::optional<std::string> onlyScene;
};

struct Baked {
  engine::Module module;
  std::vector<std::filesystem::path> filesRead;
};

// Throws bake::Error, which names file, line and reason, for a fault in a drawing.
Baked bakeModule(const Order& order);

}  // namespace bake
