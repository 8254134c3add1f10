#pragma once

#include <string>
#include <vector>

// A level's table as it is written, to point at the line of a row.
class LevelSource {
 public:
  explicit LevelSource(int level);

  // "levels/05/level.cpp".
  const std::string& file() const { return file_; }
  // "levels/05/level.cpp:17" for the first line after the one that starts `section` (".clips", ".store") that quotes
  // every one of `quoted`, or failing that the first of them; without the line if neither is there.
  std::string where(const std::string& section, const std::vector<std::string>& quoted = {}) const;

 private:
  int lineOf(const std::string& section, const std::vector<std::string>& quoted) const;

  std::string file_;
  std::vector<std::string> lines_;
};

// "05": how the level's folders are named.
std::string levelFolder(int level);
