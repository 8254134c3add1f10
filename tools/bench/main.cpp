// Prints how fast and how lean the game and its build are. Run it on a machine that is otherwise idle.

#include <iostream>

#include "figures.h"
#include "platform/heap.h"

int main(int argc, char** argv) try {
  const bool withColdBuild = argc == 2 && std::string(argv[1]) == "--cold-build";
  if (argc > 1 && !withColdBuild) throw std::runtime_error("usage: bench [--cold-build]");
  platform::tuneHeapForPictures();
  bench::printPlayFigures();
  bench::printBakeFigures();
  if (withColdBuild) {
    bench::printColdBuildFigure();
  } else {
    std::cout << "cold build of code and art: measured with --cold-build\n";
  }
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return 1;
}
