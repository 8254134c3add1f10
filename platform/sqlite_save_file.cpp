#include "platform/sqlite_save_file.h"

#include <fstream>

#include "platform/database.h"
#include "platform/value_text.h"
#include "platform/write_ahead_log.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

using Changes = engine::SaveFile::Changes;

void take(Changes& stores, const Database::Row& row) {
  if (const auto value = fromText(row[3])) stores[{row[0], row[1]}][row[2]] = *value;
}

Changes readAll(Database& database) {
  if (database.run("PRAGMA integrity_check(1)") != std::vector<Database::Row>{{"ok"}}) {
    throw DatabaseError(SQLITE_CORRUPT, "the file is damaged");
  }
  Changes stores;
  if (database.run("SELECT 1 FROM sqlite_schema").empty()) return stores;
  database.each("SELECT module, store, key, value FROM entries", [&stores](const auto& row) { take(stores, row); });
  return stores;
}

// Reads the rows of a damaged file from either end of the table, up to the damage.
Changes salvage(const fs::path& file) {
  Changes stores;
  try {
    Database database(file);
    for (const char* sql :
         {"SELECT module, store, key, value FROM entries ORDER BY module, store, key",
          "SELECT module, store, key, value FROM entries ORDER BY module DESC, store DESC, key DESC"}) {
      try {
        database.each(sql, [&stores](const auto& row) { take(stores, row); });
      } catch (const DatabaseError&) {
      }
    }
  } catch (const DatabaseError&) {
  }
  return stores;
}

std::size_t valueCount(const Changes& stores) {
  std::size_t count = 0;
  for (const auto& store : stores) count += store.second.size();
  return count;
}

// With a write-ahead log, a commit survives a kill without waiting for the disk.
void prepareForWriting(Database& database) {
  database.run("PRAGMA synchronous = NORMAL");
  database.run("PRAGMA journal_mode = WAL");
  database.run(
      "CREATE TABLE IF NOT EXISTS entries (module TEXT, store TEXT, key TEXT, value TEXT,"
      " PRIMARY KEY (module, store, key)) WITHOUT ROWID");
  database.tidyOnClosing();
}

void replaceStores(Database& database, const Changes& changes) {
  database.run("BEGIN IMMEDIATE");
  for (const auto& [id, entries] : changes) {
    database.run("DELETE FROM entries WHERE module = ? AND store = ?", {id.module, id.name});
    for (const auto& [key, value] : entries) {
      database.run("INSERT INTO entries VALUES (?, ?, ?, ?)", {id.module, id.name, key, toText(value)});
    }
  }
  database.run("COMMIT");
}

// A lock or a full disk is no fault of the file, which must then stay where it is.
bool isFaultOf(const fs::path& file, const DatabaseError& error) {
  if (error.code == SQLITE_CANTOPEN) return fs::exists(file) && (fs::is_directory(file) || !std::ifstream(file));
  return error.code == SQLITE_CORRUPT || error.code == SQLITE_NOTADB || error.code == SQLITE_ERROR;
}

// What a folder that the player may read but not write gives.
bool isRefusal(const DatabaseError& error) {
  return error.code == SQLITE_CANTOPEN || error.code == SQLITE_READONLY || error.code == SQLITE_PERM;
}

fs::path freeAsideName(const fs::path& file) {
  std::string aside;
  for (int number = 1; aside.empty() || fs::exists(aside); ++number) {
    aside = file.string() + ".unreadable-" + std::to_string(number);
  }
  return aside;
}

constexpr const char* logEndings[] = {"", "-wal", "-shm", "-journal"};

fs::path setAside(const fs::path& file) {
  const fs::path aside = freeAsideName(file);
  for (const char* ending : logEndings) {
    if (fs::exists(file.string() + ending)) fs::rename(file.string() + ending, aside.string() + ending);
  }
  return aside;
}

fs::path copyAside(const fs::path& file) {
  const fs::path aside = freeAsideName(file);
  for (const char* ending : logEndings) {
    if (fs::exists(file.string() + ending)) fs::copy_file(file.string() + ending, aside.string() + ending);
  }
  return aside;
}

}  // namespace

SqliteSaveFile::SqliteSaveFile(const fs::path& folder, engine::System& console)
    : folder_(folder), file_(folder / "saves.sqlite"), copy_(folder / "saves.sqlite.last-good"), console_(console) {
  if (folder.empty()) {
    fail("there is no folder for them");
    return;
  }
  try {
    readAtStart();
  } catch (const fs::filesystem_error& error) {
    fail(error.what());
  }
  if (!known_) return;
  openForWriting();
  if (database_ && wholeUnwritten_) write({});
  // Now that the file has been read whole, a copy of it is good.
  keepCopy();
}

SqliteSaveFile::~SqliteSaveFile() = default;

engine::Entries SqliteSaveFile::read(const engine::StoreId& id) {
  return stores_[id];
}

bool SqliteSaveFile::write(const Changes& changes) {
  for (const auto& [id, entries] : changes) stores_[id] = entries;
  try {
    if (database_ && database_->fileHasMoved()) database_.reset();
  } catch (const DatabaseError&) {
    database_.reset();
  }
  if (!database_) {
    wholeUnwritten_ = true;
    if (known_) openForWriting();
    if (!database_) return false;
  }
  try {
    replaceStores(*database_, wholeUnwritten_ ? stores_ : changes);
  } catch (const DatabaseError& error) {
    database_->rollBack();
    fail(error.what());
    return false;
  }
  wholeUnwritten_ = false;
  failing_ = false;
  return true;
}

// Written anew beside the copy and then put in its place, so that a kill never leaves half of a copy. The log is
// emptied into the file first: then all that it holds is newer than the copy, and going back to where damage to the
// log begins never goes back further than the copy would.
void SqliteSaveFile::keepCopy() {
  if (!database_ || failing_) return;
  const fs::path fresh = copy_.string() + ".new";
  try {
    database_->run("PRAGMA wal_checkpoint(TRUNCATE)");
    fs::remove(fresh);
    {
      Database copy(fresh);
      database_->copyTo(copy);
    }
    fs::rename(fresh, copy_);
  } catch (const std::runtime_error& error) {
    console_.log("No copy of the saves could be kept in " + folder_.string() + ": " + error.what());
  }
}

std::string SqliteSaveFile::failingFolder() const {
  return failing_ ? folder_.string() : "";
}

void SqliteSaveFile::readAtStart() {
  if (!fs::exists(file_)) {
    known_ = true;
    return;
  }
  warnOfDamagedLog();
  try {
    Database database(file_);
    stores_ = readAll(database);
    known_ = true;
  } catch (const DatabaseError& error) {
    if (isFaultOf(file_, error)) return recover(error.what());
    if (isRefusal(error) && readWithoutWriting()) return;
    fail(std::string("the saves cannot be read: ") + error.what());
  }
}

// Falls back on the last good copy, or failing that on whatever rows can still be read.
void SqliteSaveFile::recover(const std::string& reason) {
  const fs::path aside = setAside(file_);
  std::string rescue;
  try {
    Database copy(copy_, Database::Access::ReadOnly);
    stores_ = readAll(copy);
    rescue = "the last good copy takes its place";
  } catch (const DatabaseError&) {
    stores_ = salvage(aside);
    const std::size_t rescued = valueCount(stores_);
    rescue = rescued ? std::to_string(rescued) + " saved values could still be read from it"
                     : "nothing could be read from it";
  }
  known_ = true;
  wholeUnwritten_ = true;
  console_.log("Unreadable saves (" + reason + ") are kept as " + aside.string() + "; " + rescue + ".");
}

// A folder that cannot be written, such as one restored from a backup, can still show what it holds.
bool SqliteSaveFile::readWithoutWriting() {
  try {
    Database database(file_, Database::Access::ReadOnly);
    stores_ = readAll(database);
  } catch (const DatabaseError&) {
    return false;
  }
  known_ = true;
  return true;
}

void SqliteSaveFile::openForWriting() {
  try {
    fs::create_directories(folder_);
    auto database = std::make_unique<Database>(file_);
    prepareForWriting(*database);
    database_ = std::move(database);
  } catch (const std::runtime_error& error) {
    fail(error.what());
  }
}

// SQLite quietly drops whatever follows damage to its log, so the player is told and the damaged files are kept.
void SqliteSaveFile::warnOfDamagedLog() {
  if (!logLosesCommits(file_.string() + "-wal")) return;
  console_.log("The latest saves in " + file_.string() +
               " were damaged; the game goes back to the last save before the damage. The damaged files are kept as " +
               copyAside(file_).string() + ".");
}

// A fault that persists is told once.
void SqliteSaveFile::fail(const std::string& reason) {
  if (!std::exchange(failing_, true)) console_.log("Progress will not be kept in " + folder_.string() + ": " + reason);
}

}  // namespace platform
