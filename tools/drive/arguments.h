#pragma once

#include <sstream>
#include <string>

namespace drive {

// The words of one line, taken from the left. Whatever is missing, malformed or left over throws std::runtime_error.
class Arguments {
 public:
  explicit Arguments(const std::string& line) : words_(line) {}

  bool empty();
  std::string word();
  double number();
  long wholeNumber(long least, long most);
  // All that is left, with its inner spaces.
  std::string rest();
  void end();

 private:
  std::istringstream words_;
};

}  // namespace drive
