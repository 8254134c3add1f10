/*
 * Reads a solution line by line into steps. Each line is cut into words, and its first word
 * decides whether it opens a step, adds taps to the latest one or continues that step's text. The
 * helpers report bad lines as logic errors without knowing the file, and read() adds its name and
 * the line number.
 */
#include "solution/solution.h"

#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace solution {
namespace {

using Words = std::vector<std::string>;

std::string joined(Words::const_iterator first, Words::const_iterator last) {
  std::string text;
  for (; first != last; ++first) text += (text.empty() ? "" : " ") + *first;
  return text;
}

// "step key in hall: Find it" gives the flag "key", the scene "hall" without its colon, and the
// title "Find it". Five words are the least, so a title is never empty.
Step toStep(const Words& words, int line) {
  if (words.size() < 5 || words[2] != "in" || !words[3].ends_with(':')) {
    throw std::invalid_argument("a step is 'step FLAG in SCENE: Title'");
  }
  return {line, words[1], words[3].substr(0, words[3].size() - 1), joined(words.begin() + 4, words.end())};
}

// "tap a b*3" adds a once and b three times, each as a tap of its own. Only a line of exactly four
// words with "behind" third is read as the other form.
void addTaps(const Words& words, int line, std::vector<Tap>& taps) {
  if (words.size() == 4 && words[2] == "behind")
    return taps.push_back({.line = line, .path = words[1], .behind = words[3]});
  for (auto word = words.begin() + 1; word != words.end(); ++word) {
    const std::size_t star = word->find('*');
    taps.insert(taps.end(), star == word->npos ? 1 : std::stoul(word->substr(star + 1)),
                {.line = line, .path = word->substr(0, star)});
  }
}

void addLine(const Words& words, int line, std::vector<Step>& steps) {
  if (words[0] == "step") return steps.push_back(toStep(words, line));
  if (steps.empty()) throw std::invalid_argument("this comes before the first step");
  Step& step = steps.back();
  if (words[0] == "tap") return addTaps(words, line, step.taps);
  if (words[0] == "use" && words.size() == 4 && words[2] == "on")
    return step.taps.push_back({.line = line, .path = words[3], .item = std::stoi(words[1])});
  if (words[0] == "use") throw std::invalid_argument("a use is 'use ITEM_ID on PATH'");
  // Text lines are joined with single spaces, whatever their breaks and indents. None may begin
  // with "step", "tap" or "use", which are taken as commands above.
  step.text += (step.text.empty() ? "" : " ") + joined(words.begin(), words.end());
}

}  // namespace

std::vector<Step> read(const std::filesystem::path& file, const std::string& shownAs) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  std::vector<Step> steps;
  int number = 1;
  // Blank lines and comments count too, so the number matches what an editor shows.
  for (std::string line; std::getline(in, line); ++number) {
    std::istringstream text(line);
    const Words words{std::istream_iterator<std::string>(text), {}};
    try {
      if (!words.empty() && !words[0].starts_with('#')) addLine(words, number, steps);
    } catch (const std::logic_error& fault) {
      throw std::runtime_error(shownAs + ":" + std::to_string(number) + ": " + fault.what());
    }
  }
  if (steps.empty() || steps.back().flag != endFlag)
    throw std::runtime_error(shownAs + ": the last step must be 'end'");
  return steps;
}

std::filesystem::path fileOf(const std::filesystem::path& buildFolder, int level) {
  return buildFolder / "solutions" / ("level" + std::to_string(level) + ".txt");
}

std::string sourceOf(int level) {
  return (level < 10 ? "levels/0" : "levels/") + std::to_string(level) + "/solution.txt";
}

}  // namespace solution
