#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/module_files.h"

namespace bake {

std::optional<std::string> readFile(const std::filesystem::path& path);

// Both make the folder if need be, and never leave half a file for another build to find.
void writeFile(const std::filesystem::path& path, const std::string& bytes);
void writeArchive(const std::filesystem::path& path, const engine::ModuleFiles& files);

}  // namespace bake
