#pragma once

#include <chrono>
#include <cstdio>
#include <string>

namespace bench {

// Software drawing at 1280 x 768, without a window: copying the picture to a display is not counted.
void printPlayFigures();
void printBakeFigures();
void printColdBuildFigure();

inline void print(const std::string& figure, double measured, double target, const char* unit) {
  std::printf("%-52s %7.1f %-4s (target %g)%s\n", figure.c_str(), measured, unit, target,
              measured > target ? "  MISSED" : "");
  std::fflush(stdout);
}

template <typename Work>
double millisecondsFor(Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace bench
