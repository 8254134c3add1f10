#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/machine.h"

namespace platform {

class Database;

// The saves as one SQLite file in `folder`, with a last good copy beside it. Whatever is wrong with them, the game
// can play, and the console is told. A write that finds the file gone, or none open, opens or makes it again and
// writes the whole of what the game holds, so that nothing is lost once the fault has passed.
class SqliteSaveFile : public engine::SaveFile {
 public:
  SqliteSaveFile(const std::filesystem::path& folder, engine::System& console);
  ~SqliteSaveFile() override;

  engine::Entries read(const engine::StoreId& id) override;
  bool write(const Changes& changes) override;
  void keepCopy() override;
  std::string failingFolder() const override;

 private:
  void readAtStart();
  void recover(const std::string& reason);
  bool readWithoutWriting();
  void openForWriting();
  void warnOfDamagedLog();
  void fail(const std::string& reason);

  std::filesystem::path folder_;
  std::filesystem::path file_;
  std::filesystem::path copy_;
  engine::System& console_;
  std::unique_ptr<Database> database_;  // Null while the file cannot be written.
  // What the game holds, written or not. Read as a whole, so that damage is found at the start and not in play.
  Changes stores_;
  // The stores hold all that the file held, or it held nothing, so writing them whole loses nothing.
  bool known_ = false;
  bool wholeUnwritten_ = false;  // The file lacks more than the changes that the game will send.
  bool failing_ = false;
};

}  // namespace platform
