/*
 * Reads a module's zip archive wholly into memory and hands its entries to the unpacker. Faults
 * found on the way are thrown as ModuleError, which load turns into one console line and a null
 * result. Plain files in the same folder are read without such a report.
 */
#include "platform/archive_loader.h"

#include <zip.h>

#include <fstream>
#include <sstream>

#include "engine/module_files.h"
#include "platform/owned.h"

namespace platform {
namespace {

using engine::ModuleError;

// Far above any real module. The sizes that a damaged archive claims are never trusted beyond it.
constexpr zip_uint64_t mostUnpackedBytes = 48 << 20;

std::string readEntry(zip_t* archive, const zip_stat_t& entry) {
  const Owned<zip_file_t, zip_fclose> file(zip_fopen_index(archive, entry.index, 0));
  std::string bytes(entry.size, '\0');
  // Takes one byte beyond the claimed size. That read must give 0: a longer entry would give 1,
  // and a wrong checksum -1.
  char surplus = 0;
  // The checksum is compared only by the read that meets the end.
  const bool sound = file && zip_fread(file.get(), bytes.data(), entry.size) == std::ssize(bytes) &&
                     zip_fread(file.get(), &surplus, 1) == 0;
  if (!sound) throw ModuleError(std::string(entry.name) + " is damaged");
  return bytes;
}

engine::ModuleFiles readArchive(const std::filesystem::path& path) {
  const Owned<zip_t, zip_discard> archive(zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, nullptr));
  if (!archive) throw ModuleError("it is missing or not a whole archive");
  engine::ModuleFiles files;
  zip_uint64_t allowance = mostUnpackedBytes;
  for (zip_int64_t index = 0; index < zip_get_num_entries(archive.get(), 0); ++index) {
    zip_stat_t entry;
    if (zip_stat_index(archive.get(), index, 0, &entry) != 0) throw ModuleError("its directory is damaged");
    // Comparing with what is left avoids a sum that could overflow. After entries of 30 and 10
    // MiB, 8 MiB remain, so one of 9 MiB is refused before memory is set aside for it.
    if (entry.size > allowance) throw ModuleError("it is too large");
    allowance -= entry.size;
    files[entry.name] = readEntry(archive.get(), entry);
  }
  return files;
}

}  // namespace

std::shared_ptr<const engine::Module> ArchiveLoader::load(const std::string& name) {
  const std::filesystem::path path = folder_ / (name + ".zip");
  try {
    return engine::unpackModule(readArchive(path));
  } catch (const ModuleError& error) {
    console_.log("Cannot load " + path.string() + ": " + error.what());
    return nullptr;
  }
}

std::string ArchiveLoader::loadFile(const std::string& name) {
  std::ostringstream bytes;
  // A file that cannot be opened inserts nothing, so the caller gets the same empty text as for an
  // empty file.
  bytes << std::ifstream(folder_ / name, std::ios::binary).rdbuf();
  return std::move(bytes).str();
}

}  // namespace platform
