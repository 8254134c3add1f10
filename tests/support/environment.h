#pragma once

#include <cstdlib>
#include <string>

namespace support {

// A count that the environment may raise for a longer run than the usual one.
inline int countFromEnvironment(const char* name, int usual) {
  const char* value = std::getenv(name);
  return value ? std::stoi(value) : usual;
}

}  // namespace support
