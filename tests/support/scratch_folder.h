#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "scratch/temporary_folder.h"

namespace support {

// A temporary folder that a test can put files into.
struct ScratchFolder : scratch::TemporaryFolder {
  std::filesystem::path write(const std::string& name, const std::string& bytes) const {
    std::ofstream(path() / name, std::ios::binary) << bytes;
    return path() / name;
  }
};

}  // namespace support
