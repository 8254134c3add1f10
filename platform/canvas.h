#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/geometry.h"
#include "platform/sprite.h"

namespace platform {

// A sprite where it lies on the canvas.
struct Piece {
  std::shared_ptr<const Sprite> sprite;
  engine::Matrix toCanvas;  // From the sprite's first pixel.
  PixelBox box;             // All that it may paint, its mask applied.
  std::uint8_t alpha = 255;

  bool operator==(const Piece&) const = default;
};

// Opaque ARGB pixels, row after row.
class Canvas {
 public:
  Canvas(int width, int height);

  const PixelBox& box() const { return box_; }
  std::uint32_t* pixels() { return pixels_.data(); }
  // Paints `area` afresh: the pieces, bottom first, over black.
  void compose(const std::vector<Piece>& pieces, const PixelBox& area);

 private:
  PixelBox box_;
  std::vector<std::uint32_t> pixels_;
};

}  // namespace platform
