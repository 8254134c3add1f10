// Writes every level's walkthrough page from its solution.

#include <fstream>
#include <iostream>

#include "settings/settings.h"
#include "solution/solution.h"

namespace {

namespace fs = std::filesystem;

// Escapes what could open a tag or an entity: "a<b" becomes "a&lt;b". Quotes stay as they are, so
// the result suits text between tags but not attribute values.
std::string escaped(const std::string& text) {
  std::string html;
  for (char each : text) html += each == '<' ? "&lt;" : (each == '&' ? "&amp;" : std::string(1, each));
  return html;
}

// A level without a solution file gets a short note in place of steps, while a file that is there
// but faulty makes read() throw and ends the run. Errors name the file under levels, where it is
// written, and not the build's copy.
std::string stepsOf(const fs::path& buildFolder, int level) {
  const fs::path file = solution::fileOf(buildFolder, level);
  if (!fs::exists(file)) return "<p>This level is not in the game yet.</p>\n";
  std::string html = "<p>The steps are in order. Open only the one that you are stuck on.</p>\n";
  int number = 0;
  for (const solution::Step& step : solution::read(file, solution::sourceOf(level))) {
    html += "<details><summary>" + std::to_string(++number) + ". " + escaped(step.title) + "</summary><p>" +
            escaped(step.text) + "</p></details>\n";
  }
  return html;
}

void writePage(const fs::path& buildFolder, int level) {
  const std::string title = std::string(settings::gameTitle) + ": level " + std::to_string(level);
  const fs::path path = buildFolder / "pages" / ("level" + std::to_string(level) + ".html");
  std::ofstream page(path);
  page << "<!DOCTYPE html>\n<html lang=\"en\">\n<meta charset=\"utf-8\">\n"
       << "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
       << "<title>" << title << "</title>\n<link rel=\"stylesheet\" href=\"style.css\">\n<main>\n<h1>" << title
       << "</h1>\n"
       << stepsOf(buildFolder, level) << "</main>\n</html>\n"
       << std::flush;
  if (!page) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

// Levels count from 1. The first failure stops the run with status 1, and pages written before it
// stay.
int main(int argc, char** argv) try {
  if (argc != 2) throw std::runtime_error("usage: walkthrough BUILD_FOLDER");
  for (int level = 1; level <= settings::levelCount; ++level) writePage(argv[1], level);
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return 1;
}
