/*
 * Wraps one SQLite connection whose statements are prepared once and kept by their SQL text. The
 * method run gathers its rows through each, which binds the arguments, steps the statement and
 * passes on a row before it reads the next. An unwanted result code becomes a DatabaseError
 * through expect, while rollBack drops its own. Closing skips the checkpoint of the write-ahead
 * log unless tidyOnClosing has been called.
 */
#include "platform/database.h"

namespace platform {
namespace {

// How long a statement waits for another connection's lock before it fails as busy.
constexpr int lockPatienceMs = 100;

Database::Row rowOf(sqlite3_stmt* statement) {
  Database::Row row;
  for (int column = 0; column < sqlite3_column_count(statement); ++column) {
    // A NULL gives a null pointer and ends up as an empty text, so the caller cannot tell the two
    // apart.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    row.emplace_back(text ? text : "");
  }
  return row;
}

// A file name as an SQLite address, which may carry parameters.
std::string addressOf(const std::filesystem::path& file) {
  std::string address = "file:";
  for (const char letter : std::filesystem::absolute(file).string()) {
    // Left as they are, these would start an escape, the parameters or a fragment. A '#', 0x23,
    // becomes "%23".
    if (letter == '%' || letter == '?' || letter == '#') {
      constexpr char digits[] = "0123456789abcdef";
      address += {'%', digits[letter >> 4], digits[letter & 15]};
    } else {
      address += letter;
    }
  }
  return address;
}

// Whatever ends a statement's run, it is ready for the next.
struct Rewinder {
  ~Rewinder() {
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
  }
  sqlite3_stmt* statement;
};

}  // namespace

Database::Database(const std::filesystem::path& file, Access access) {
  sqlite3* connection = nullptr;
  const int result = access == Access::ReadOnly
                         ? sqlite3_open_v2((addressOf(file) + "?immutable=1").c_str(), &connection,
                                           SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr)
                         : sqlite3_open(file.c_str(), &connection);
  // SQLite usually hands out a connection even when opening fails. Owning it before the check lets
  // expect read its message and gets it closed when the constructor throws.
  connection_.reset(connection);
  expect(result);
  sqlite3_busy_timeout(connection, lockPatienceMs);
  sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  // With its log files left in place, the database can still be read in a folder that has become read-only.
  int keepLog = 1;
  sqlite3_file_control(connection, "main", SQLITE_FCNTL_PERSIST_WAL, &keepLog);
}

std::vector<Database::Row> Database::run(const char* sql, Arguments arguments) {
  std::vector<Row> rows;
  each(
      sql, [&rows](const Row& row) { rows.push_back(row); }, arguments);
  return rows;
}

void Database::each(const char* sql, const std::function<void(const Row&)>& take, Arguments arguments) {
  sqlite3_stmt* statement = prepared(sql);
  // The statement is cached, so it must be rewound even when a step fails or `take` throws.
  // Otherwise it would keep its old bindings and hold its read open.
  const Rewinder rewinder{statement};
  int index = 0;
  for (std::string_view text : arguments) {
    // SQLITE_STATIC makes no copy, so the texts must last until the rewinder clears the bindings.
    // Parameters count from 1, hence the increment first.
    expect(sqlite3_bind_text64(statement, ++index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
  }
  int result = SQLITE_OK;
  while ((result = sqlite3_step(statement)) == SQLITE_ROW) take(rowOf(statement));
  expect(result, SQLITE_DONE);
}

void Database::rollBack() {
  // SQLite reports an error here if it has already ended the transaction, so the result is not
  // checked.
  sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Database::tidyOnClosing() {
  sqlite3_db_config(connection_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  // The log file persists after closing, and a limit of 0 makes the closing checkpoint cut it to
  // nothing.
  run("PRAGMA journal_size_limit = 0");
}

bool Database::fileHasMoved() {
  int moved = 0;
  expect(sqlite3_file_control(connection_.get(), "main", SQLITE_FCNTL_HAS_MOVED, &moved));
  return moved != 0;
}

void Database::copyTo(Database& copy) {
  const Owned<sqlite3_backup, sqlite3_backup_finish> backup(
      sqlite3_backup_init(copy.connection_.get(), "main", connection_.get(), "main"));
  // A failed start leaves its error in the destination's connection, not in this one.
  if (!backup) copy.expect(sqlite3_errcode(copy.connection_.get()));
  // -1 copies all pages in one step, so success is SQLITE_DONE; SQLITE_OK would mean that pages
  // remain.
  const int result = sqlite3_backup_step(backup.get(), -1);
  if (result != SQLITE_DONE) throw DatabaseError(result, sqlite3_errstr(result));
}

sqlite3_stmt* Database::prepared(const char* sql) {
  // Equal SQL shares one statement, so a callback of each must not run the same text again: that
  // would disturb the statement being read.
  auto found = statements_.find(std::string_view(sql));
  if (found == statements_.end()) {
    sqlite3_stmt* statement = nullptr;
    expect(sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr));
    found = statements_.emplace(sql, statement).first;
  }
  return found->second.get();
}

void Database::expect(int result, int wanted) const {
  if (result != wanted) throw DatabaseError(result, sqlite3_errmsg(connection_.get()));
}

}  // namespace platform
