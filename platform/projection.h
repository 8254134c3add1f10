#pragma once

#include <memory>
#include <optional>

#include "engine/draw_list.h"
#include "platform/canvas.h"
#include "platform/sprite_cache.h"

namespace platform {

// Stretches the stage over a canvas: decides how large each sprite is made, and where it lies.
class Projection {
 public:
  explicit Projection(const PixelBox& canvas);

  // None for what cannot be seen.
  std::optional<SpriteOrder> orderFor(const engine::Drawn& drawn) const;
  // The piece's box is empty if nothing of it shows.
  Piece place(const SpriteOrder& order, std::shared_ptr<const Sprite> sprite) const;
  bool hidesAllBeneath(const engine::Drawn& drawn) const;

 private:
  PixelBox nearestPixels(const engine::Rect& onStage) const;

  PixelBox canvas_;
  engine::Matrix stretch_;
};

}  // namespace platform
