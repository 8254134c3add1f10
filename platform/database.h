#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <initializer_list>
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

  explicit Database(const std::filesystem::path& file);

  std::vector<Row> run(const char* sql, std::initializer_list<std::string_view> arguments = {});
  // Ends a failed transaction, if SQLite has not done so itself. Never throws.
  void rollBack();
  // Until this is called, closing writes nothing to the file.
  void tidyOnClosing();

 private:
  void expect(int result, int wanted = SQLITE_OK) const;

  Owned<sqlite3, sqlite3_close> connection_;
};

}  // namespace platform
