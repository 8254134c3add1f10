#pragma once

#include <string>
#include <string_view>
#include <vector>

// Reading the small languages of attribute values. What cannot be read throws BadValue.
namespace bake {

std::string trimmed(std::string_view text);
// The non-empty pieces between any of the separators, trimmed.
std::vector<std::string> split(std::string_view text, std::string_view separators = " ,\t\n");

double toNumber(const std::string& word);
int toInteger(const std::string& word);
std::vector<double> toNumbers(std::string_view text, std::size_t least, std::size_t most);
std::string fromNumber(double number);

// "1-3 a 7" as 1, 2, 3, a, 7.
std::vector<std::string> spellOutRanges(std::string_view text);
// Equal, or `pattern` ends in a star and the rest of it begins `name`.
bool matches(std::string_view pattern, std::string_view name);

// A short name that differs for different bytes.
std::string digest(std::string_view bytes);

}  // namespace bake
