#include "platform/database.h"

namespace platform {
namespace {

constexpr int lockPatienceMs = 100;

Database::Row rowOf(sqlite3_stmt* statement) {
  Database::Row row;
  for (int column = 0; column < sqlite3_column_count(statement); ++column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    row.emplace_back(text ? text : "");
  }
  return row;
}

}  // namespace

Database::Database(const std::filesystem::path& file) {
  sqlite3* connection = nullptr;
  const int result = sqlite3_open(file.c_str(), &connection);
  connection_.reset(connection);
  expect(result);
  sqlite3_busy_timeout(connection, lockPatienceMs);
  sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  // With its log files left in place, the database can still be read in a folder that has become read-only.
  int keepLog = 1;
  sqlite3_file_control(connection, "main", SQLITE_FCNTL_PERSIST_WAL, &keepLog);
}

std::vector<Database::Row> Database::run(const char* sql, std::initializer_list<std::string_view> arguments) {
  sqlite3_stmt* statement = nullptr;
  expect(sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr));
  const Owned<sqlite3_stmt, sqlite3_finalize> owner(statement);
  int index = 0;
  for (std::string_view text : arguments) {
    expect(sqlite3_bind_text64(statement, ++index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
  }
  std::vector<Row> rows;
  int result = SQLITE_OK;
  while ((result = sqlite3_step(statement)) == SQLITE_ROW) rows.push_back(rowOf(statement));
  expect(result, SQLITE_DONE);
  return rows;
}

void Database::rollBack() {
  sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Database::tidyOnClosing() {
  sqlite3_db_config(connection_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  run("PRAGMA journal_size_limit = 0");
}

void Database::expect(int result, int wanted) const {
  if (result != wanted) throw DatabaseError(result, sqlite3_errmsg(connection_.get()));
}

}  // namespace platform
