/*
 * Times the baking of each level's drawings and a complete CMake build, and prints the seconds
 * beside their targets. Baking works on a temporary copy of the assets, so the altered drawing
 * leaves the source folder as it was. A level is baked twice into the same place with one drawing
 * changed in between, so the second figure has meaning only after the first bake.
 */
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bake/bake.h"
#include "bake/files.h"
#include "drive/routes.h"
#include "figures.h"

namespace bench {
namespace {

namespace fs = std::filesystem;

void runQuietly(std::vector<std::string> words) {
  std::vector<char*> arguments;
  for (std::string& word : words) arguments.push_back(word.data());
  // The new program finds the end of its arguments by this null. The other pointers lead into
  // `words`, which lives until the function returns.
  arguments.push_back(nullptr);
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  // Standard error is left alone, so a failing tool can still say why.
  posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t child = 0;
  int status = posix_spawnp(&child, arguments[0], &quiet, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&quiet);
  if (status == 0) waitpid(child, &status, 0);
  // By now `status` is the spawn's error code or, after waiting, the child's wait status, where
  // zero means a normal exit with code 0.
  if (status != 0) throw std::runtime_error(words[0] + " failed");
}

// Adds a speck beneath all else, so that the scene's largest picture must be painted again.
void retouch(const fs::path& scene) {
  std::string text = bake::readFile(scene).value();
  bake::writeFile(scene, text.insert(text.find('>', text.find("<svg")) + 1, R"(<rect width="1" height="1"/>)"));
}

}  // namespace

void printBakeFigures() {
  const scratch::TemporaryFolder copy;
  fs::copy(fs::path(SOURCE_FOLDER) / "assets", copy.path(), fs::copy_options::recursive);
  const fs::path modules = platform::Installation::besideExecutable().modules();
  for (int level : drive::levelNumbers()) {
    const std::string name = engine::levelModuleName(level);
    const fs::path folder = copy.path() / "levels" / runtime::numbered(level < 10 ? "0" : "", level);
    const auto bakeIt = [&] { bake::bakeModule({folder / "module.svg", copy.path() / name}); };
    print(name + ": baking from cold", millisecondsFor(bakeIt) / 1000, 6, "s");
    retouch(folder / "main1.svg");
    print(name + ": baking after one drawing changed", millisecondsFor(bakeIt) / 1000, 1, "s");
    // This weighs the installed module, not the one just baked.
    print(name + ": size of the module", fs::file_size(modules / (name + ".zip")) / 1e6, 6, "MB");
  }
}

void printColdBuildFigure() {
  const scratch::TemporaryFolder build;
  const double ms = millisecondsFor([&] {
    runQuietly({"cmake", "-S", SOURCE_FOLDER, "-B", build.path(), "-G", "Ninja"});
    runQuietly({"cmake", "--build", build.path()});
  });
  print("cold build of code and art, tools and tests included", ms / 1000, 120, "s");
}

}  // namespace bench
