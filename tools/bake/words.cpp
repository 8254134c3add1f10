/*
 * Splits short texts into words, reads and writes numbers, and offers small helpers for ranges,
 * patterns and digests. The readers build on one another: toNumbers() splits and hands each word
 * to toNumber(), and toInteger() narrows the result of toNumber(). A word that does not fit throws
 * BadValue instead of giving a default.
 */
#include "bake/words.h"

#include <glib.h>

#include <charconv>
#include <cmath>

#include "bake/error.h"

namespace bake {

std::string trimmed(std::string_view text) {
  constexpr std::string_view blanks = " \t\r\n";
  const std::size_t first = text.find_first_not_of(blanks);
  return first == text.npos ? "" : std::string(text.substr(first, text.find_last_not_of(blanks) - first + 1));
}

std::vector<std::string> split(std::string_view text, std::string_view separators) {
  std::vector<std::string> pieces;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find_first_of(separators), text.size());
    // Empty pieces are dropped, so separators in a row count as one.
    if (std::string piece = trimmed(text.substr(0, end)); !piece.empty()) pieces.push_back(std::move(piece));
    // The separator goes with its piece; the last piece has none, and removing more than is left
    // would be undefined.
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return pieces;
}

double toNumber(const std::string& word) {
  double number = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
  // The whole word must be used up, so "5px" is refused and not read as 5.
  if (error != std::errc() || end != word.data() + word.size()) throw BadValue("'" + word + "' is not a number");
  return number;
}

int toInteger(const std::string& word) {
  const double number = toNumber(word);
  // "3.0" passes as 3. The limit keeps the cast within an int and also stops infinity, while NaN
  // fails the first test since it equals nothing.
  if (number != std::floor(number) || std::abs(number) > 1e6) throw BadValue("'" + word + "' is not a whole number");
  return static_cast<int>(number);
}

std::vector<double> toNumbers(std::string_view text, std::size_t least, std::size_t most) {
  std::vector<double> numbers;
  for (const std::string& word : split(text)) numbers.push_back(toNumber(word));
  if (numbers.size() < least || numbers.size() > most) {
    throw BadValue("'" + std::string(text) + "' has the wrong count of numbers");
  }
  return numbers;
}

// Rounding to six decimals hides the noise of calculation: 0.1 + 0.2 is written as 0.3.
std::string fromNumber(double number) {
  char text[40];
  // Adding zero turns a negative zero into the plain one, so that equal drawings have equal text.
  std::snprintf(text, sizeof text, "%.10g", std::round(number * 1e6) / 1e6 + 0.0);
  return text;
}

std::vector<std::string> spellOutRanges(std::string_view text) {
  std::vector<std::string> values;
  for (const std::string& word : split(text, " \t\n")) {
    // The search starts at the second character, so the sign of "-3" is not taken for a range.
    const std::size_t dash = word.find('-', 1);
    // "3-5" gives 3, 4 and 5, but a name such as "walk-2" stays whole.
    if (dash == word.npos || !std::isdigit(word[0])) {
      values.push_back(word);
      continue;
    }
    const int last = toInteger(word.substr(dash + 1));
    // A range that runs backwards, such as "5-3", adds nothing.
    for (int value = toInteger(word.substr(0, dash)); value <= last; ++value) values.push_back(std::to_string(value));
  }
  return values;
}

bool matches(std::string_view pattern, std::string_view name) {
  // A star counts as a wildcard at the end alone: "walk*" fits "walk" and "walking", and "*" fits
  // every name.
  return pattern.ends_with('*') ? name.starts_with(pattern.substr(0, pattern.size() - 1)) : pattern == name;
}

std::string digest(std::string_view bytes) {
  gchar* whole =
      g_compute_checksum_for_data(G_CHECKSUM_MD5, reinterpret_cast<const guchar*>(bytes.data()), bytes.size());
  // The checksum has 32 hex digits, of which the first 20 are kept. GLib allocated the text, so
  // g_free() has to release it after the copy.
  std::string beginning(whole, 20);
  g_free(whole);
  return beginning;
}

}  // namespace bake
