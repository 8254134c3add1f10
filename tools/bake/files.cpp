/*
 * Reads and writes whole files as raw bytes, and packs a module into a zip archive. A file that
 * cannot be opened for reading gives nothing, while a failed write throws.
 */
#include "bake/files.h"

#include <zip.h>

#include <fstream>
#include <random>
#include <sstream>

namespace bake {

namespace fs = std::filesystem;

std::optional<std::string> readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return std::move(bytes).str();
}

void writeFile(const fs::path& path, const std::string& bytes) {
  fs::create_directories(fs::absolute(path).parent_path());
  // The bytes go under a random name that is exchanged for the real one only once they are
  // complete, so two bakes writing the same path do not mix theirs.
  const fs::path unfinished = path.string() + "." + std::to_string(std::random_device()());
  if (!(std::ofstream(unfinished, std::ios::binary) << bytes << std::flush)) {
    throw std::runtime_error("cannot write " + path.string());
  }
  fs::rename(unfinished, path);
}

void writeArchive(const fs::path& path, const engine::ModuleFiles& files) {
  fs::create_directories(fs::absolute(path).parent_path());
  zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
  if (!archive) throw std::runtime_error("cannot write " + path.string());
  bool complete = true;
  for (const auto& [name, bytes] : files) {
    // libzip reads these bytes only in zip_close, so they must stay in place until then.
    const auto index =
        zip_file_add(archive, name.c_str(), zip_source_buffer(archive, bytes.data(), bytes.size(), 0), 0);
    // Pictures and sounds are packed already.
    const int method = name.ends_with(".json") ? ZIP_CM_DEFLATE : ZIP_CM_STORE;
    complete = complete && index >= 0 && zip_set_file_compression(archive, index, method, 3) == 0;
  }
  if (complete && zip_close(archive) == 0) return;
  // A failed zip_close leaves the archive open, so it is discarded in that case too.
  zip_discard(archive);
  throw std::runtime_error("cannot write " + path.string());
}

}  // namespace bake
