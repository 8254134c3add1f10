#pragma once

#include <stdexcept>
#include <string>

namespace bake {

// A place in a drawing.
struct Where {
  std::string file;
  int line = 0;
};

// What is wrong with a value, thrown by code that does not know where the value was written.
struct BadValue : std::runtime_error {
  using runtime_error::runtime_error;
};

struct Error : std::runtime_error {
  Error(const Where& where, const std::string& reason)
      : runtime_error(where.file + ":" + std::to_string(where.line) + ": " + reason) {}
};

// Runs `work`, and blames `where` for any bad value that it meets.
template <typename Work>
auto blaming(const Where& where, Work work) {
  try {
    return work();
  } catch (const BadValue& bad) {
    throw Error(where, bad.what());
  }
}

}  // namespace bake
