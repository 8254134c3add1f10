/*
 * Makes the pixels of pictures and their halos, as premultiplied ARGB. A picture first gets a
 * buffer of its final size, and each stripe is then decoded straight into its own rows. A halo is
 * blurred from a picture's alpha, so all stripes must be in by then. Light is mixed in place, and
 * inked tiles are found from the finished pixels.
 */
#include "platform/sprite.h"

#include <webp/decode.h>

#include <bit>
#include <cmath>

namespace platform {
namespace {

// Three box blurs come close to a Gaussian one.
constexpr int blurPasses = 3;
constexpr int inkTileWidth = 32;
constexpr int inkTileHeight = 16;

const std::uint8_t* bytesOf(const std::string& text) {
  return reinterpret_cast<const std::uint8_t*>(text.data());
}

// Blurs along the rows and turns them into columns, so that doing it twice blurs both ways.
std::vector<float> blurAndTranspose(const std::vector<float>& values, int width, int height, int radius) {
  std::vector<float> result(values.size());
  for (int y = 0; y < height; ++y) {
    const auto at = [&](int x) { return x >= 0 && x < width ? values[y * width + x] : 0; };
    float sum = 0;
    // The window starts left of the row and slides, adding one value and dropping another. With
    // radius 1, x = -1 adds value 0 and x = 0 adds value 1, so the first result is their sum over
    // 3.
    for (int x = -radius; x < width; ++x) {
      sum += at(x + radius) - at(x - radius - 1);
      if (x >= 0) result[x * height + y] = sum / static_cast<float>(2 * radius + 1);
    }
  }
  return result;
}

bool hasInk(const Sprite& sprite, const PixelBox& tile) {
  for (int y = tile.top; y < tile.bottom; ++y) {
    const std::uint32_t* row = sprite.row(y);
    if (std::any_of(row + tile.left, row + tile.right, [](std::uint32_t pixel) { return pixel != 0; })) return true;
  }
  return false;
}

}  // namespace

Sprite::Sprite(PixelBox box) : box(box), pixels(std::make_unique_for_overwrite<std::uint32_t[]>(size())) {}

PictureHeader readHeader(std::span<const std::string> stripes) {
  PictureHeader whole{.opaque = true};
  for (const std::string& webp : stripes) {
    WebPBitstreamFeatures features;
    if (WebPGetFeatures(bytesOf(webp), webp.size(), &features) != VP8_STATUS_OK) return {};
    if (whole.height > 0 && features.width != whole.width) return {};
    whole.width = features.width;
    whole.height += features.height;
    whole.opaque = whole.opaque && !features.has_alpha;
  }
  // Without this check, no stripes at all would count as opaque.
  return whole.height > 0 ? whole : PictureHeader{};
}

Sprite undecodedPicture(const engine::Stripes& stripes, int width, int height) {
  const PictureHeader header = readHeader(stripes);
  if (header.width == 0 || width <= 0 || height <= 0) return {};
  Sprite sprite({0, 0, width, height});
  sprite.opaque = header.opaque;
  return sprite;
}

bool decodeStripe(const engine::Stripes& stripes, std::size_t stripe, Sprite& picture) {
  const int storedHeight = readHeader(stripes).height;
  const int storedTop = stripe == 0 ? 0 : readHeader(std::span(stripes).first(stripe)).height;
  const std::string& webp = stripes[stripe];
  WebPDecoderConfig config;
  if (storedHeight == 0 || !WebPInitDecoderConfig(&config) ||
      WebPGetFeatures(bytesOf(webp), webp.size(), &config.input) != VP8_STATUS_OK)
    return false;
  // Each stripe is stretched to the rows that its own rows become in the whole, so the stripes meet exactly.
  const auto rowAt = [&](int storedRow) {
    // Edges are rounded, not heights. Two stripes of 5 rows in a picture 7 high meet at 3.5,
    // rounded to row 4, and so get 4 and 3 rows.
    return static_cast<int>(std::lround(1.0 * storedRow * picture.box.height() / storedHeight));
  };
  const int top = rowAt(storedTop);
  const int height = rowAt(storedTop + config.input.height) - top;
  // A stripe squeezed to no rows has nothing to write, which is no failure.
  if (height == 0) return true;
  const int width = picture.box.width();
  config.options.use_scaling = width != config.input.width || height != config.input.height;
  config.options.scaled_width = width;
  config.options.scaled_height = height;
  config.output.colorspace = std::endian::native == std::endian::little ? MODE_bgrA : MODE_Argb;
  config.output.is_external_memory = 1;
  // The decoder writes into the sprite itself, and the size given holds it to this stripe's rows.
  config.output.u.RGBA = {reinterpret_cast<std::uint8_t*>(picture.row(top)), width * 4,
                          static_cast<std::size_t>(width) * height * 4};
  return WebPDecode(bytesOf(webp), webp.size(), &config) == VP8_STATUS_OK;
}

Sprite haloAround(const Sprite& picture, const engine::Glow& glow, double scale) {
  if (picture.box.empty()) return {};
  const int radius = std::max(1, static_cast<int>(std::lround(glow.blur * scale / 2)));
  // Each pass carries alpha one radius further, so this margin holds the whole blur. Blur 10 at
  // scale 2 gives radius 10 and margin 30: a picture of 100 by 50 gets a halo of 160 by 110.
  const int margin = radius * blurPasses;
  Sprite halo({-margin, -margin, picture.box.right + margin, picture.box.bottom + margin});
  const int width = halo.box.width();
  const int height = halo.box.height();
  std::vector<float> alpha(halo.size());
  for (int y = 0; y < picture.box.height(); ++y) {
    std::transform(picture.row(y), picture.row(y + 1), alpha.begin() + (y + margin) * width + margin,
                   [](std::uint32_t pixel) { return static_cast<float>(pixel >> 24); });
  }
  for (int pass = 0; pass < blurPasses; ++pass) {
    // The inner call swaps width and height, and the outer one swaps them back.
    alpha = blurAndTranspose(blurAndTranspose(alpha, width, height, radius), height, width, radius);
  }
  std::ranges::transform(alpha, halo.pixels.get(), [&](float value) {
    return tint(glow.color, static_cast<unsigned>(std::clamp(value * glow.strength, 0.0, 255.0)));
  });
  return halo;
}

void mixLight(Sprite& sprite, double light) {
  if (light == 0) return;
  const auto share = static_cast<unsigned>(std::min(std::abs(light), 1.0) * 256);
  std::for_each_n(sprite.pixels.get(), sprite.size(), [&](std::uint32_t& pixel) {
    // White is scaled by the pixel's alpha, so clear pixels stay clear. At light 0.5 the share is
    // 128: a channel of 100 in an opaque pixel becomes 177, and at -0.5 it becomes 50.
    const unsigned added = light > 0 ? (pixel >> 24) * share : 0;
    std::uint32_t mixed = pixel & 0xff000000;
    for (int shift : {0, 8, 16}) mixed |= ((pixel >> shift & 255) * (256 - share) + added) / 256 << shift;
    pixel = mixed;
  });
}

void findInk(Sprite& sprite) {
  const PixelBox whole{0, 0, sprite.box.width(), sprite.box.height()};
  for (int top = 0; top < whole.bottom; top += inkTileHeight) {
    for (int left = 0; left < whole.right; left += inkTileWidth) {
      const PixelBox tile = whole.intersected({left, top, left + inkTileWidth, top + inkTileHeight});
      if (!hasInk(sprite, tile)) continue;
      // Inked neighbours join into one box. If only columns 64 to 95 of a sprite 100 wide are
      // clear, a row of tiles gives 0 to 64 and 96 to 100.
      if (!sprite.inked.empty() && sprite.inked.back().top == top && sprite.inked.back().right == left) {
        sprite.inked.back().right = tile.right;
      } else {
        sprite.inked.push_back(tile);
      }
    }
  }
}

std::uint32_t tint(engine::Color color, unsigned alpha) {
  std::uint32_t pixel = alpha << 24;
  // Adding 127 rounds to the nearest: 200 at alpha 127 gives 100, not 99. Alpha must not exceed
  // 255.
  for (int shift : {0, 8, 16}) pixel |= ((color >> shift & 255) * alpha + 127) / 255 << shift;
  return pixel;
}

}  // namespace platform
