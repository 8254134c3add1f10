/*
 * Reads a command's words from a string stream from left to right, each call using up what it
 * returns, so callers must ask in the order of the words.
 */
#include "drive/arguments.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace drive {

bool Arguments::empty() {
  // Blanks are skipped first, so a line with nothing but blanks left counts as empty.
  return (words_ >> std::ws).eof();
}

std::string Arguments::word() {
  std::string word;
  if (!(words_ >> word)) throw std::runtime_error("a word is missing");
  return word;
}

double Arguments::number() {
  const std::string text = word();
  double number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The number must fill the whole word, so "12x" is refused, as are "inf" and "nan", which
  // from_chars accepts.
  if (error != std::errc() || *end != '\0' || !std::isfinite(number)) throw std::runtime_error("not a number: " + text);
  return number;
}

long Arguments::wholeNumber(long least, long most) {
  const double value = number();
  if (value != std::floor(value) || value < least || value > most) {
    throw std::runtime_error("expected a whole number from " + std::to_string(least) + " to " + std::to_string(most));
  }
  return static_cast<long>(value);
}

std::string Arguments::rest() {
  const std::string first = word();
  std::string others;
  std::getline(words_, others);
  // If only blanks follow, the search gives npos, and npos + 1 wraps to 0, which adds nothing.
  return first + others.substr(0, others.find_last_not_of(" \t\r") + 1);
}

void Arguments::end() {
  if (!empty()) throw std::runtime_error("too many words: " + rest());
}

}  // namespace drive
