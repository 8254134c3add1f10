#pragma once

#include <filesystem>
#include <string>
#include <vector>

// A level's solution.txt. See docs/making-a-level.md.
namespace solution {

// The flag of the last step, which is done when the level has ended.
inline constexpr char endFlag[] = "end";

struct Tap {
  int line;  // Of solution.txt.
  std::string path;
  int item = 0;        // To be selected first.
  std::string behind;  // To be tapped first, if `path` cannot be reached.
};

struct Step {
  int line;  // Of solution.txt, where the step begins.
  std::string flag;
  std::string scene;
  std::string title;
  std::string text;
  std::vector<Tap> taps;
};

// Throws std::runtime_error with the file, as `shownAs` names it, and the line at fault.
std::vector<Step> read(const std::filesystem::path& file, const std::string& shownAs);

// Where the build puts a level's solution.
std::filesystem::path fileOf(const std::filesystem::path& buildFolder, int level);
// Where it is written, from the top of the project: "levels/05/solution.txt".
std::string sourceOf(int level);

}  // namespace solution
