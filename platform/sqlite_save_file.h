#pragma once

#include <filesystem>
#include <memory>

#include "engine/machine.h"

namespace platform {

class Database;

// The saves as one SQLite file in `folder`. Whatever is wrong with it, the game can play, and the console is told.
class SqliteSaveFile : public engine::SaveFile {
 public:
  SqliteSaveFile(const std::filesystem::path& folder, engine::System& console);
  ~SqliteSaveFile() override;

  engine::Entries read(const engine::StoreId& id) override;
  bool write(const Changes& changes) override;

 private:
  void open();
  void openOrStartAfresh();

  std::filesystem::path file_;
  engine::System& console_;
  std::unique_ptr<Database> database_;  // Null if the file could not be opened.
  // Read as a whole, so that damage is found at the start and not in the middle of play.
  Changes stores_;
  bool failing_ = false;
};

}  // namespace platform
