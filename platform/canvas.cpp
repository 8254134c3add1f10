/*
 * Composes a picture with pixman: the area is filled with black, then the pieces are painted over
 * it in order, each cut to its own box. A piece that is only shifted by whole pixels is blended
 * from its inked boxes, and any other is sampled through its inverted matrix. The pixman images
 * merely borrow the pixels of the canvas and the sprites, which must outlive them.
 */
#include "platform/canvas.h"

#include <pixman.h>

#include "platform/owned.h"

namespace platform {
namespace {

using Image = Owned<pixman_image_t, pixman_image_unref>;

constexpr std::uint32_t black = 0xff000000;

Image viewOf(std::uint32_t* pixels, const PixelBox& box, pixman_format_code_t format) {
  return Image(pixman_image_create_bits(format, box.width(), box.height(), pixels, box.width() * 4));
}

Image veilOf(std::uint8_t alpha) {
  // Pixman's colours have 16 bits a channel, and 257 stretches 8 bits over them exactly: 255 * 257
  // = 65535.
  const pixman_color_t color{0, 0, 0, static_cast<std::uint16_t>(alpha * 257)};
  return Image(alpha == 255 ? nullptr : pixman_image_create_solid_fill(&color));
}

// False if the matrix is beyond pixman's fixed-point numbers, as it is for something squeezed to a line.
bool sampleThrough(pixman_image_t* source, const engine::Matrix& m) {
  const pixman_f_transform exact{{{m.a, m.c, m.tx}, {m.b, m.d, m.ty}, {0, 0, 1}}};
  pixman_transform fixed;
  return pixman_transform_from_pixman_f_transform(&fixed, &exact) && pixman_image_set_transform(source, &fixed) &&
         pixman_image_set_filter(source, PIXMAN_FILTER_BILINEAR, nullptr, 0);
}

void paint(pixman_image_t* target, const Piece& piece, const PixelBox& area) {
  const Sprite& sprite = *piece.sprite;
  const Image source = viewOf(sprite.pixels.get(), sprite.box, sprite.opaque ? PIXMAN_x8r8g8b8 : PIXMAN_a8r8g8b8);
  const Image veil = veilOf(piece.alpha);
  const auto blend = [&](const PixelBox& part, int sourceLeft, int sourceTop) {
    if (part.empty()) return;
    pixman_image_composite32(PIXMAN_OP_OVER, source.get(), veil.get(), target, part.left - sourceLeft,
                             part.top - sourceTop, 0, 0, part.left, part.top, part.width(), part.height());
  };
  // The casts drop fractions, so the comparison below holds only for a pure shift by whole pixels.
  // A tx of 10.5 becomes 10, differs, and goes on to the sampling.
  const auto left = static_cast<int>(piece.toCanvas.tx);
  const auto top = static_cast<int>(piece.toCanvas.ty);
  if (piece.toCanvas == engine::Matrix::translation(left, top)) {
    for (const PixelBox& ink : sprite.inked) blend(ink.moved(left, top).intersected(area), left, top);
    return;
  }
  // Pixman asks for the way from target to source, counted here from the box's corner. With a
  // scale of 2, a tx of 30 and a box from 40, a part that starts at 44 asks for x = 4, which leads
  // to canvas x 44 and sprite x 7.
  const auto fromBox = piece.toCanvas.inverted() * engine::Matrix::translation(piece.box.left, piece.box.top);
  if (sampleThrough(source.get(), fromBox)) blend(area, piece.box.left, piece.box.top);
}

}  // namespace

Canvas::Canvas(int width, int height)
    : box_{0, 0, width, height}, pixels_(static_cast<std::size_t>(width) * height, black) {}

void Canvas::compose(const std::vector<Piece>& pieces, const PixelBox& area) {
  // This fill does not clip, so the area must lie within the canvas. It counts a row in 32-bit
  // words, where viewOf counts bytes.
  pixman_fill(pixels(), box_.width(), 32, area.left, area.top, area.width(), area.height(), black);
  const Image target = viewOf(pixels(), box_, PIXMAN_a8r8g8b8);
  for (const Piece& piece : pieces) {
    const PixelBox part = piece.box.intersected(area);
    if (!part.empty()) paint(target.get(), piece, part);
  }
}

}  // namespace platform
