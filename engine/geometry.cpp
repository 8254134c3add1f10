/*
 * Box and matrix arithmetic for placing, masking and hit areas on the stage, where a box without
 * width or height counts as empty.
 */
#include "engine/geometry.h"

#include <cmath>

namespace engine {

Rect Rect::intersected(const Rect& other) const {
  const double left = std::max(x, other.x);
  const double top = std::max(y, other.y);
  const Rect shared{left, top, std::min(x + w, other.x + other.w) - left, std::min(y + h, other.y + other.h) - top};
  // Boxes that lie apart give a negative size (0 to 10 and 20 to 30 share a width of -10), which
  // becomes the plain empty box.
  return shared.empty() ? Rect{} : shared;
}

Rect Rect::united(const Rect& other) const {
  if (empty()) return other;
  if (other.empty()) return *this;
  const double left = std::min(x, other.x);
  const double top = std::min(y, other.y);
  return {left, top, std::max(x + w, other.x + other.w) - left, std::max(y + h, other.y + other.h) - top};
}

// Adds only the negative parts of both edges to the corner: mirrored by a = -1, a box from 0 to 10
// begins at -10 and is 10 wide.
Rect Matrix::apply(const Rect& box) const {
  const Point corner = apply(Point{box.x, box.y});
  const Point across{a * box.w, b * box.w};
  const Point down{c * box.h, d * box.h};
  return {corner.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
          corner.y + std::min(across.y, 0.0) + std::min(down.y, 0.0), std::abs(across.x) + std::abs(down.x),
          std::abs(across.y) + std::abs(down.y)};
}

bool Matrix::invertible() const {
  return std::abs(a * d - b * c) > 1e-9;
}

// Divides by the determinant, so it needs a matrix that is `invertible`.
Matrix Matrix::inverted() const {
  const double det = a * d - b * c;
  return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

Matrix Matrix::operator*(const Matrix& inner) const {
  const Point origin = apply(Point{inner.tx, inner.ty});
  return {a * inner.a + c * inner.b,
          b * inner.a + d * inner.b,
          a * inner.c + c * inner.d,
          b * inner.c + d * inner.d,
          origin.x,
          origin.y};
}

}  // namespace engine
