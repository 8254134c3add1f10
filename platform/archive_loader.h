#pragma once

#include <filesystem>

#include "engine/machine.h"

namespace platform {

// Loads the module `name` from `<folder>/<name>.zip`, and tells the console why when it cannot.
class ArchiveLoader : public engine::ModuleLoader {
 public:
  ArchiveLoader(std::filesystem::path folder, engine::System& console)
      : folder_(std::move(folder)), console_(console) {}

  std::shared_ptr<const engine::Module> load(const std::string& name) override;
  std::string loadFile(const std::string& name) override;

 private:
  std::filesystem::path folder_;
  engine::System& console_;
};

}  // namespace platform
