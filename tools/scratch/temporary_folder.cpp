/*
 * Makes a uniquely named folder on construction and deletes it on destruction.
 */
#include "scratch/temporary_folder.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace scratch {

TemporaryFolder::TemporaryFolder() {
  std::string name = std::filesystem::temp_directory_path() / "quenmire-XXXXXX";
  // Creates the folder and replaces the X's within name itself, so path_ is set afterwards.
  if (!mkdtemp(name.data())) throw std::runtime_error("cannot make a temporary folder");
  path_ = name;
}

TemporaryFolder::~TemporaryFolder() {
  // Taking the error here keeps remove_all from throwing out of a destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace scratch
