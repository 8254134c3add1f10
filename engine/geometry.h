#pragma once

#include <algorithm>
#include <cstdint>

namespace engine {

struct Point {
  double x = 0;
  double y = 0;

  bool operator==(const Point&) const = default;
};

struct Rect {
  double x = 0;
  double y = 0;
  double w = 0;
  double h = 0;

  bool empty() const { return w <= 0 || h <= 0; }
  bool contains(Point p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
  Rect intersected(const Rect& other) const;
  Rect united(const Rect& other) const;
  bool operator==(const Rect&) const = default;
};

// Maps (x, y) to (a x + c y + tx, b x + d y + ty), as in SVG.
struct Matrix {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
  static Matrix scaling(double x, double y) { return {x, 0, 0, y, 0, 0}; }

  Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // The upright box around the mapped corners.
  Rect apply(const Rect& box) const;
  bool invertible() const;
  Matrix inverted() const;
  // The right-hand side is applied first.
  Matrix operator*(const Matrix& inner) const;
  bool operator==(const Matrix&) const = default;
};

// 0xRRGGBB.
using Color = std::uint32_t;

inline constexpr Rect stageBox{0, 0, 800, 480};
inline constexpr int framesPerSecond = 30;
// The least width and height of anything that a finger must hit.
inline constexpr double smallestTapArea = 48;

}  // namespace engine
