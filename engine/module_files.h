#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/module.h"

namespace engine {

// A module as it lies in its archive, by file name: "module.json", "pictures/<id>-<stripe>.webp" and
// "sounds/<name>.ogg".
using ModuleFiles = std::map<std::string, std::string>;

struct ModuleError : std::runtime_error {
  using runtime_error::runtime_error;
};

ModuleFiles packModule(const Module& module);

// Throws ModuleError unless the files make a module that is safe to play.
std::shared_ptr<const Module> unpackModule(ModuleFiles files);

}  // namespace engine
