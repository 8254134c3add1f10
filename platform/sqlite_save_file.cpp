#include "platform/sqlite_save_file.h"

#include <fstream>

#include "platform/database.h"
#include "platform/value_text.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

engine::SaveFile::Changes readAll(Database& database) {
  if (database.run("PRAGMA integrity_check(1)") != std::vector<Database::Row>{{"ok"}}) {
    throw DatabaseError(SQLITE_CORRUPT, "the file is damaged");
  }
  engine::SaveFile::Changes stores;
  if (database.run("SELECT 1 FROM sqlite_schema").empty()) return stores;
  for (const Database::Row& row : database.run("SELECT module, store, key, value FROM entries")) {
    if (const auto value = fromText(row[3])) stores[{row[0], row[1]}][row[2]] = *value;
  }
  return stores;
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

void replaceStores(Database& database, const engine::SaveFile::Changes& changes) {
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

fs::path setAside(const fs::path& file) {
  std::string aside;
  for (int number = 1; aside.empty() || fs::exists(aside); ++number) {
    aside = file.string() + ".unreadable-" + std::to_string(number);
  }
  for (const char* ending : {"", "-wal", "-shm", "-journal"}) {
    if (fs::exists(file.string() + ending)) fs::rename(file.string() + ending, aside + ending);
  }
  return aside;
}

}  // namespace

SqliteSaveFile::SqliteSaveFile(const fs::path& folder, engine::System& console)
    : file_(folder / "saves.sqlite"), console_(console) {
  try {
    fs::create_directories(folder);
    openOrStartAfresh();
  } catch (const std::runtime_error& error) {
    console_.log("Progress will not be saved in " + file_.string() + ": " + error.what());
  }
}

SqliteSaveFile::~SqliteSaveFile() = default;

engine::Entries SqliteSaveFile::read(const engine::StoreId& id) {
  return stores_[id];
}

bool SqliteSaveFile::write(const Changes& changes) {
  if (!database_) return false;
  try {
    replaceStores(*database_, changes);
  } catch (const DatabaseError& error) {
    database_->rollBack();
    if (!std::exchange(failing_, true)) console_.log("Cannot save in " + file_.string() + ": " + error.what());
    return false;
  }
  for (const auto& [id, entries] : changes) stores_[id] = entries;
  failing_ = false;
  return true;
}

void SqliteSaveFile::open() {
  auto database = std::make_unique<Database>(file_);
  stores_ = readAll(*database);
  prepareForWriting(*database);
  database_ = std::move(database);
}

void SqliteSaveFile::openOrStartAfresh() {
  try {
    open();
  } catch (const DatabaseError& error) {
    if (!isFaultOf(file_, error)) throw;
    console_.log("Unreadable saves (" + std::string(error.what()) + ") are kept as " + setAside(file_).string());
    open();
  }
}

}  // namespace platform
