/*
 * Turns a draw list into canvas pixels. A projection makes sprite orders from the list, the sprite
 * cache answers them, and the projection places each sprite as a piece. The canvas is then
 * composed again only where these pieces differ from those kept from the draw before. Sprites can
 * also be made ahead, one a call.
 */
#include "platform/renderer.h"

#include <SDL_image.h>

#include "platform/owned.h"
#include "platform/projection.h"

namespace platform {
namespace {

// Enough for a scene and those one tap away. Beyond those, a few more that were shown lately, so that leaving a
// level gives most of its pictures' memory back.
constexpr std::size_t canvasesCached = 8;
constexpr std::size_t spareCanvases = 2;

std::vector<SpriteOrder> ordersFor(const engine::DrawList& list, const Projection& projection) {
  std::vector<SpriteOrder> orders;
  for (const engine::Drawn& drawn : list) {
    // The covered orders go before the picture's own is added, so what lies beneath is neither
    // made nor composed.
    if (projection.hidesAllBeneath(drawn)) orders.clear();
    if (const auto order = projection.orderFor(drawn)) orders.push_back(*order);
  }
  return orders;
}

}  // namespace

Renderer::Renderer(const std::filesystem::path& font, int width, int height)
    : canvas_(width, height), sprites_(font, canvasesCached * width * height, spareCanvases * width * height) {}

void Renderer::draw(const engine::DrawList& list) {
  const Projection projection(box());
  const std::vector<SpriteOrder> orders = ordersFor(list, projection);
  const auto sprites = sprites_.fetch(orders);
  std::vector<Piece> pieces;
  for (std::size_t index = 0; index < orders.size(); ++index) {
    Piece piece = projection.place(orders[index], sprites[index]);
    if (!piece.box.empty()) pieces.push_back(std::move(piece));
  }
  // Compares with the pieces still shown, so it must come before they are replaced.
  damage_ = damageBetween(shown_, pieces);
  shown_ = std::move(pieces);
  for (const PixelBox& area : damage_) canvas_.compose(shown_, area);
}

bool Renderer::prepare(const engine::DrawList& foreseen) {
  const Projection projection(box());
  std::vector<SpriteOrder> orders;
  for (const engine::Drawn& drawn : foreseen) {
    if (const auto order = projection.orderFor(drawn)) orders.push_back(*order);
  }
  return sprites_.prepare(orders);
}

bool Renderer::savePng(const std::filesystem::path& file) {
  // The surface borrows the canvas pixels, and freeing it leaves them in place.
  const Owned<SDL_Surface, SDL_FreeSurface> view(SDL_CreateRGBSurfaceWithFormatFrom(
      pixels(), box().width(), box().height(), 32, box().width() * 4, SDL_PIXELFORMAT_ARGB8888));
  return view && IMG_SavePNG(view.get(), file.c_str()) == 0;
}

}  // namespace platform
