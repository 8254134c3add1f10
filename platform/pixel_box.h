/*
 * Does the arithmetic of pixel rectangles, where each operation returns a new box.
 */
#pragma once

#include <algorithm>

namespace platform {

// Whole pixels; `right` and `bottom` are just outside.
struct PixelBox {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  int width() const { return right - left; }
  int height() const { return bottom - top; }
  bool empty() const { return right <= left || bottom <= top; }
  PixelBox moved(int x, int y) const { return {left + x, top + y, right + x, bottom + y}; }
  // Boxes that do not meet give crossed edges: 0 to 10 with 20 to 30 gives left 20 and right 10.
  // Check empty() before using the width, here -10.
  PixelBox intersected(const PixelBox& other) const {
    return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
            std::min(bottom, other.bottom)};
  }
  // The smallest box round both, with any gap between them.
  PixelBox united(const PixelBox& other) const {
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
  }
  bool operator==(const PixelBox&) const = default;
};

}  // namespace platform
