#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/clip.h"
#include "engine/module.h"
#include "platform/pixel_box.h"

namespace platform {

// A picture, halo or text in device pixels, ready to be laid on the canvas.
struct Sprite {
  Sprite() = default;
  // The pixels are left unset.
  explicit Sprite(PixelBox box);

  std::size_t size() const { return static_cast<std::size_t>(box.width()) * box.height(); }
  std::uint32_t* row(int y) const { return pixels.get() + static_cast<std::size_t>(y) * box.width(); }

  PixelBox box;                             // Around a picture's top left corner or a text's origin.
  std::unique_ptr<std::uint32_t[]> pixels;  // Premultiplied ARGB.
  bool opaque = false;
  std::vector<PixelBox> inked;  // From the first pixel. Everything outside these is clear.
};

struct PictureHeader {
  int width = 0;  // 0: not a picture.
  int height = 0;
  bool opaque = false;
};

// All stripes together; 0 wide if any is not a picture or they are not equally wide.
PictureHeader readHeader(std::span<const std::string> stripes);
// A picture at that size with its pixels still to be decoded, stripe by stripe.
Sprite undecodedPicture(const engine::Stripes& stripes, int width, int height);
// Decodes one stripe into its rows of the picture. Stripes may be decoded at once on several threads. False if the
// bytes will not decode.
bool decodeStripe(const engine::Stripes& stripes, std::size_t stripe, Sprite& picture);
// `scale` is in pixels to the stage unit.
Sprite haloAround(const Sprite& picture, const engine::Glow& glow, double scale);
// Mixes in that share of white (above 0) or of black (below).
void mixLight(Sprite& sprite, double light);
void findInk(Sprite& sprite);

// The colour at that alpha, premultiplied.
std::uint32_t tint(engine::Color color, unsigned alpha);

}  // namespace platform
