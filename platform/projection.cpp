#include "platform/projection.h"

#include <cmath>

namespace platform {

using engine::Drawn;
using engine::DrawnPicture;
using engine::Matrix;
using engine::Rect;

namespace {

constexpr int longestSide = 8192;

// Halves always go up, so the corner and the size of a picture that ends at the stage's edge add up to that edge.
int nearest(double value) {
  return static_cast<int>(std::floor(std::clamp(value, -1e6, 1e6) + 0.5 + 1e-6));
}

PixelBox sizeAt(const Rect& box, engine::Point scale) {
  return {0, 0, std::clamp(nearest(box.w * scale.x), 1, longestSide),
          std::clamp(nearest(box.h * scale.y), 1, longestSide)};
}

// What is drawn scaled is made at the next power of two, so that a tween needs a few sprites and not one a frame.
double detailFor(const Matrix& m) {
  const double scale = std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d));
  return std::exp2(std::clamp(std::ceil(std::log2(scale) - 0.25), -3.0, 2.0));
}

// True if copying the sprite pixel for pixel is wrong by no more than half of one.
bool isPlainCopy(const Matrix& m, const PixelBox& box) {
  constexpr double tolerance = 0.55;
  return std::abs(m.a - 1) * box.width() + std::abs(m.c) * box.height() < tolerance &&
         std::abs(m.b) * box.width() + std::abs(m.d - 1) * box.height() < tolerance;
}

// Filtering spreads a sprite by half of its own pixel.
PixelBox filteredReach(const Matrix& toCanvas, const PixelBox& box) {
  const Rect reach = toCanvas.apply(Rect{-0.5, -0.5, box.width() + 1.0, box.height() + 1.0});
  return {nearest(reach.x), nearest(reach.y), nearest(reach.x + reach.w), nearest(reach.y + reach.h)};
}

Matrix spriteToContent(const SpriteOrder& order) {
  const auto* picture = std::get_if<DrawnPicture>(&order.drawn->content);
  if (!picture) return Matrix::scaling(1 / order.scale.x, 1 / order.scale.y);
  const Rect& box = picture->box;
  return {box.w / order.size.width(), 0, 0, box.h / order.size.height(), box.x, box.y};
}

}  // namespace

Projection::Projection(const PixelBox& canvas)
    : canvas_(canvas),
      stretch_(Matrix::scaling(canvas.width() / engine::stageBox.w, canvas.height() / engine::stageBox.h)) {}

std::optional<SpriteOrder> Projection::orderFor(const Drawn& drawn) const {
  if (drawn.opacity <= 0 || !drawn.toStage.invertible()) return {};
  const double detail = detailFor(drawn.toStage);
  SpriteOrder order{&drawn, {stretch_.a * detail, stretch_.d * detail}};
  const auto* picture = std::get_if<DrawnPicture>(&drawn.content);
  if (!picture) return order;
  if (picture->box.empty()) return {};
  order.size = sizeAt(picture->box, order.scale);
  if (detail > 1) {
    // Making it both larger than it is stored and larger than it is at rest would only cost memory.
    const PictureHeader stored = readHeader(*picture->stripes);
    const PixelBox atRest = sizeAt(picture->box, {stretch_.a, stretch_.d});
    order.size = order.size.intersected(atRest.united({0, 0, stored.width, stored.height}));
  }
  return order;
}

Piece Projection::place(const SpriteOrder& order, std::shared_ptr<const Sprite> sprite) const {
  if (sprite->box.empty()) return {};
  const Drawn& drawn = *order.drawn;
  const PixelBox own = sprite->box;
  const Matrix anchor = stretch_ * drawn.toStage * spriteToContent(order);
  Piece piece{std::move(sprite)};
  if (isPlainCopy(anchor, order.size.empty() ? own : order.size)) {
    piece.box = own.moved(nearest(anchor.tx), nearest(anchor.ty));
    piece.toCanvas = Matrix::translation(piece.box.left, piece.box.top);
  } else {
    piece.toCanvas = anchor * Matrix::translation(own.left, own.top);
    piece.box = filteredReach(piece.toCanvas, own);
  }
  piece.box = piece.box.intersected(nearestPixels(drawn.mask));
  piece.alpha = static_cast<std::uint8_t>(nearest(std::min(drawn.opacity, 1.0) * 255));
  return piece;
}

bool Projection::hidesAllBeneath(const Drawn& drawn) const {
  const auto* picture = std::get_if<DrawnPicture>(&drawn.content);
  const Matrix& m = drawn.toStage;
  return picture && !picture->glow && drawn.opacity >= 1 && m == Matrix::translation(m.tx, m.ty) &&
         nearestPixels(m.apply(picture->box).intersected(drawn.mask)) == canvas_ &&
         readHeader(*picture->stripes).opaque;
}

PixelBox Projection::nearestPixels(const Rect& onStage) const {
  const Rect box = stretch_.apply(onStage);
  return canvas_.intersected({nearest(box.x), nearest(box.y), nearest(box.x + box.w), nearest(box.y + box.h)});
}

}  // namespace platform
