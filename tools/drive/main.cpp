// Runs the game without a window: one command a line in, one line of JSON out.

#include <fstream>
#include <iostream>

#include "drive/arguments.h"
#include "drive/protocol.h"
#include "settings/settings.h"

namespace {

constexpr char usage[] = "usage: drive [--saves DIR] [--level N] [--record FILE]";

// Options come in pairs of name and value, so an odd count is refused at once. The stream belongs
// to the caller because the returned options point to it.
drive::Options readOptions(const std::vector<std::string>& words, std::ofstream& recording) {
  if (words.size() % 2 != 0) throw std::runtime_error(usage);
  drive::Options options{.console = &std::cerr};
  for (std::size_t index = 0; index < words.size(); index += 2) {
    const std::string& value = words[index + 1];
    if (words[index] == "--saves") {
      options.saves = value;
    } else if (words[index] == "--level") {
      options.level = drive::Arguments(value).wholeNumber(1, settings::levelCount);
    } else if (words[index] == "--record") {
      recording.open(value);
      if (!recording) throw std::runtime_error("cannot write " + value);
      options.recording = &recording;
    } else {
      throw std::runtime_error(usage);
    }
  }
  return options;
}

}  // namespace

int main(int argc, char** argv) try {
  // Declared before the driver, which writes to it, and so destroyed after it.
  std::ofstream recording;
  drive::Driver driver(readOptions({argv + 1, argv + argc}, recording));
  // A failed command is answered as JSON and the loop goes on. The flush lets a program at the
  // other end of a pipe read each answer before sending its next line.
  for (std::string line; std::getline(std::cin, line);) std::cout << drive::answer(driver, line) << std::endl;
  // A stream that was never opened is still good, so this passes without --record.
  if (!recording) throw std::runtime_error("the recording could not be written");
} catch (const std::exception& error) {
  std::cerr << "drive: " << error.what() << '\n';
  return 1;
}
