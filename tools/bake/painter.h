#pragma once

#include <filesystem>

#include "bake/outline.h"

namespace bake {

// The last step of baking: paints the drawings on all cores, each only once, and not at all if `cache` has it.
engine::Module paint(Outline outline, const std::filesystem::path& cache);

}  // namespace bake
