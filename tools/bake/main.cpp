/*
 * Bakes a module's drawings, adds the sounds, and writes the archive and then a rule that lists
 * the files read. An error ends it with status 1, and too few arguments with status 2.
 */
#include <iostream>

#include "bake/bake.h"
#include "bake/files.h"

namespace {

namespace fs = std::filesystem;

// Tells the build which drawings the archive was made of, so that it is baked again only when one of them changes.
std::string dependencyRule(const fs::path& archive, const std::vector<fs::path>& files) {
  const auto quoted = [](const fs::path& path) {
    std::string text;
    // Make splits names at spaces, so those within a path need a backslash.
    for (char each : path.string()) text += each == ' ' ? std::string("\\ ") : std::string(1, each);
    return text;
  };
  std::string rule = quoted(archive) + ":";
  for (const fs::path& file : files) rule += " " + quoted(file);
  return rule + "\n";
}

}  // namespace

int main(int argc, char** argv) try {
  const std::vector<fs::path> arguments(argv + 1, argv + argc);
  if (arguments.size() < 4) {
    std::cerr << "usage: bake MODULE.svg OUT.zip OUT.d CACHE_FOLDER [SOUND.ogg ...]\n";
    return 2;
  }
  bake::Baked baked = bake::bakeModule({.root = arguments[0], .cache = arguments[3]});
  for (auto sound = arguments.begin() + 4; sound != arguments.end(); ++sound) {
    const auto bytes = bake::readFile(*sound);
    if (!bytes) throw std::runtime_error("cannot read " + sound->string());
    // The name is the file's stem, so of two sounds with the same stem the later one stays.
    baked.module.sounds[sound->stem()] = *bytes;
  }
  bake::writeArchive(arguments[1], engine::packModule(baked.module));
  bake::writeFile(arguments[2], dependencyRule(arguments[1], baked.filesRead));
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return 1;
}
