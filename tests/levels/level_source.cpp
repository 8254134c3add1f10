/*
 * Finds table rows by searching the level's source as plain text, read once on construction. If
 * the file cannot be read there are no lines, and where() gives the bare file name.
 */
#include "level_source.h"

#include <algorithm>
#include <fstream>

namespace {

// The quotation marks are part of the search, so "Key" does not match inside "Post Key". An empty
// list matches any line, which makes a section alone resolve to its opening line.
bool quotes(const std::string& line, const std::vector<std::string>& names) {
  return std::ranges::all_of(names, [&](const std::string& name) { return line.find('"' + name + '"') != line.npos; });
}

}  // namespace

std::string levelFolder(int level) {
  return (level < 10 ? "0" : "") + std::to_string(level);
}

LevelSource::LevelSource(int level) : file_("levels/" + levelFolder(level) + "/level.cpp") {
  std::ifstream in(SOURCE_FOLDER "/" + file_);
  for (std::string line; std::getline(in, line);) lines_.push_back(line);
}

std::string LevelSource::where(const std::string& section, const std::vector<std::string>& quoted) const {
  int line = lineOf(section, quoted);
  if (line == 0 && quoted.size() > 1) line = lineOf(section, {quoted.front()});
  return line == 0 ? file_ : file_ + ":" + std::to_string(line);
}

// Lines count from 1, leaving 0 for not found. A missing section puts start at the end, so the
// second search finds nothing.
int LevelSource::lineOf(const std::string& section, const std::vector<std::string>& quoted) const {
  const auto start = std::ranges::find_if(lines_, [&](const std::string& line) {
    const std::size_t at = line.find(section + " =");
    return at != line.npos && at == line.find_first_not_of(' ');
  });
  const auto found = std::find_if(start, lines_.end(), [&](const std::string& line) { return quotes(line, quoted); });
  return found == lines_.end() ? 0 : static_cast<int>(found - lines_.begin()) + 1;
}
