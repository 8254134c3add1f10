#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/owned.h"

namespace platform {

struct DatabaseError : std::runtime_error {
  DatabaseError(int code, const std::string& reason) : runtime_error(reason), code(code) {}

  int code;
};

// An SQLite connection for texts. Everything throws DatabaseError.
class Database {
 public:
  using Row = std::vector<std::string>;
  using Arguments = std::initializer_list<std::string_view>;
  enum class Access { ReadWrite, ReadOnly };

  // Read-only access reads the file as it lies, so it needs neither locks nor leave to write beside it.
  explicit Database(const std::filesystem::path& file, Access access = Access::ReadWrite);
  Database(const Database&) = delete;

  std::vector<Row> run(const char* sql, Arguments arguments = {});
  // Hands over each row as it is read, so that a fault part of the way through keeps what came before it.
  void each(const char* sql, const std::function<void(const Row&)>& take, Arguments arguments = {});
  // Ends a failed transaction, if SQLite has not done so itself. Never throws.
  void rollBack();
  // Until this is called, closing writes nothing to the file.
  void tidyOnClosing();
  // Whether the file that this connection writes has been deleted or replaced since it was opened.
  bool fileHasMoved();
  // Replaces the whole of `copy` with what this database holds now.
  void copyTo(Database& copy);

 private:
  sqlite3_stmt* prepared(const char* sql);
  void expect(int result, int wanted = SQLITE_OK) const;

  Owned<sqlite3, sqlite3_close> connection_;
  // The saves run the same few statements at every commit. They go before the connection, which they keep open.
  std::map<std::string, Owned<sqlite3_stmt, sqlite3_finalize>, std::less<>> statements_;
};

}  // namespace platform
