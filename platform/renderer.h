#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/draw_list.h"
#include "platform/canvas.h"
#include "platform/damage.h"
#include "platform/sprite_cache.h"

namespace platform {

// Draws the stage in software, stretched to any size. The window, screenshots and previews all show its pixels.
class Renderer {
 public:
  // Throws if the font cannot be read.
  Renderer(const std::filesystem::path& font, int width, int height);

  // Paints only what differs from the last list. A picture that will not decode is left out.
  void draw(const engine::DrawList& list);
  // Makes ready one more sprite of what may be drawn next; false when all are ready or there is no room for more.
  bool prepare(const engine::DrawList& foreseen);
  // What the last `draw` painted.
  const Damage& damage() const { return damage_; }

  const PixelBox& box() const { return canvas_.box(); }
  // Tightly packed ARGB32.
  std::uint32_t* pixels() { return canvas_.pixels(); }
  bool savePng(const std::filesystem::path& file);

 private:
  Canvas canvas_;
  SpriteCache sprites_;
  std::vector<Piece> shown_;
  Damage damage_;
};

}  // namespace platform
