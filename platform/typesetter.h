#pragma once

#include <filesystem>

#include "engine/draw_list.h"
#include "platform/sprite.h"

namespace platform {

// Turns the text of a field into pixels. For one thread only.
class Typesetter {
 public:
  // Throws if the font cannot be read.
  explicit Typesetter(const std::filesystem::path& font);
  ~Typesetter();

  // `scale` is in pixels to the stage unit, across and down.
  Sprite set(const engine::DrawnText& text, engine::Point scale);

 private:
  struct Font;

  std::unique_ptr<Font> font_;
};

}  // namespace platform
