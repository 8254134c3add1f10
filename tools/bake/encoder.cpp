#include "bake/encoder.h"

#include <webp/encode.h>

#include <cmath>

namespace bake {

using engine::Picture;

namespace {

constexpr int shrinkFactor = 4;
// Tiny pictures keep every pixel, which costs them next to nothing.
constexpr int largestLossless = 72 * 72;

int channel(std::uint32_t pixel, int shift) {
  return static_cast<int>(pixel >> shift & 255);
}

bool isCellOpaque(const Raster& raster, int left, int top, int side) {
  int balance = 0;
  for (int y = top; y < std::min(top + side, raster.height); ++y) {
    for (int x = left; x < std::min(left + side, raster.width); ++x) balance += channel(raster.at(x, y), 24) - 127;
  }
  return balance > 0;
}

void findCoverage(const Raster& raster, Picture& picture) {
  constexpr int side = Picture::cellSize * pixelsPerUnit;
  int cell = 0;
  for (int top = 0; top < raster.height; top += side) {
    for (int left = 0; left < raster.width; left += side, ++cell) {
      const bool opaque = isCellOpaque(raster, left, top, side);
      if (opaque != (picture.coverage.size() % 2 == 1)) picture.coverage.push_back(cell);
      if (!opaque) continue;
      picture.solid = picture.solid.united(
          {1.0 * left / pixelsPerUnit, 1.0 * top / pixelsPerUnit, Picture::cellSize, Picture::cellSize});
    }
  }
  picture.solid = picture.solid.intersected({0, 0, raster.box.w, raster.box.h});
}

// True of light and shade without an edge anywhere, which loses nothing by being stored small.
bool isSmooth(const Raster& raster) {
  constexpr int reach = shrinkFactor;
  constexpr int tolerance = 6;
  const auto bends = [](std::uint32_t before, std::uint32_t here, std::uint32_t after) {
    return std::ranges::any_of(std::array{0, 8, 16, 24}, [&](int shift) {
      return std::abs(channel(before, shift) + channel(after, shift) - 2 * channel(here, shift)) > tolerance;
    });
  };
  for (int y = reach; y < raster.height - reach; ++y) {
    for (int x = reach; x < raster.width - reach; ++x) {
      if (bends(raster.at(x - reach, y), raster.at(x, y), raster.at(x + reach, y))) return false;
      if (bends(raster.at(x, y - reach), raster.at(x, y), raster.at(x, y + reach))) return false;
    }
  }
  return true;
}

std::uint32_t unpremultiplied(std::uint32_t pixel) {
  const int alpha = channel(pixel, 24);
  if (alpha == 0 || alpha == 255) return pixel;
  std::uint32_t result = pixel & 0xff000000;
  for (int shift : {0, 8, 16}) result |= std::min(255, (channel(pixel, shift) * 255 + alpha / 2) / alpha) << shift;
  return result;
}

// Rows `top` to `bottom` of the raster as one WebP: small pictures keep every pixel, smooth ones are stored shrunk
// without loss, and the rest lossy.
std::string toWebp(const Raster& raster, int top, int bottom, bool smooth) {
  const auto first = raster.pixels.begin() + static_cast<std::ptrdiff_t>(top) * raster.width;
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(bottom - top) * raster.width);
  std::transform(first, first + static_cast<std::ptrdiff_t>(pixels.size()), pixels.begin(), unpremultiplied);
  WebPMemoryWriter writer;
  WebPMemoryWriterInit(&writer);
  WebPPicture image;
  WebPPictureInit(&image);
  image.use_argb = 1;
  image.argb = pixels.data();
  image.argb_stride = image.width = raster.width;
  image.height = bottom - top;
  image.writer = WebPMemoryWrite;
  image.custom_ptr = &writer;

  const bool small = raster.width * image.height <= largestLossless;
  const bool shrunk =
      !small && smooth &&
      WebPPictureRescale(&image, raster.width / shrinkFactor + 1, (image.height + shrinkFactor - 1) / shrinkFactor);
  WebPConfig config;
  WebPConfigInit(&config);
  config.lossless = small || shrunk;
  // Pictures are baked at twice the stage's size and mostly shown smaller, so a lossy edge or a slightly stepped
  // alpha cannot be seen; at these settings 22 levels fit in about 64 MB. Crops at full size showed no difference.
  config.quality = config.lossless ? 40 : 75;
  config.alpha_quality = 70;
  config.method = 4;
  const bool encoded = WebPEncode(&config, &image);
  std::string bytes(reinterpret_cast<const char*>(writer.mem), writer.size);
  WebPPictureFree(&image);
  WebPMemoryWriterClear(&writer);
  if (!encoded) throw std::runtime_error("a picture could not be encoded");
  return bytes;
}

// A large picture is cut into stripes of whole codec blocks, each at most about a quarter of a room, so that four
// threads decode a room together. A smooth one is cut likewise: stored small, it is stretched as it is decoded.
engine::Stripes toStripes(const Raster& raster) {
  constexpr int mostStripeRows = 256;
  const bool smooth = raster.width * raster.height > largestLossless && isSmooth(raster);
  const int blockRows = smooth ? 16 * shrinkFactor : 16;
  const int count = (raster.height + mostStripeRows - 1) / mostStripeRows;
  const int rows = ((raster.height + count - 1) / count + blockRows - 1) / blockRows * blockRows;
  engine::Stripes stripes;
  for (int top = 0; top < raster.height; top += rows)
    stripes.push_back(toWebp(raster, top, std::min(top + rows, raster.height), smooth));
  return stripes;
}

}  // namespace

Picture encode(const Raster& raster) {
  Picture picture{.stripes = toStripes(raster)};
  findCoverage(raster, picture);
  return picture;
}

}  // namespace bake
