#pragma once

#include <cstdint>
#include <vector>

#include "bake/outline.h"

namespace bake {

inline constexpr int pixelsPerUnit = 2;

struct Raster {
  engine::Rect box;  // Whole stage units, in the drawing's coordinates.
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  // Premultiplied ARGB.

  std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// The drawing cut down to what it paints; no pixels if that is nothing.
Raster rasterize(const Drawing& drawing);

}  // namespace bake
