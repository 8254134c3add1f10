#include "bake/raster.h"

#include <librsvg/rsvg.h>

#include <cmath>
#include <memory>

#include "bake/words.h"

namespace bake {

using engine::Rect;

namespace {

// A first, coarse rendering finds where the paint is, since filters make that hard to foretell.
constexpr double probeScale = 0.25;
constexpr double probeMargin = 2 / probeScale;
// Filters see only what is inside the rendering, so a blur needs this much beyond the edge of the stage.
constexpr double filterMargin = 12;

Rect grown(const Rect& box, double margin) {
  return {box.x - margin, box.y - margin, box.w + 2 * margin, box.h + 2 * margin};
}

Raster render(const Drawing& drawing, const Rect& box, double scale) {
  Raster raster{box, static_cast<int>(std::ceil(box.w * scale)), static_cast<int>(std::ceil(box.h * scale))};
  raster.pixels.resize(static_cast<std::size_t>(raster.width) * raster.height);
  const std::string view = fromNumber(box.x) + " " + fromNumber(box.y) + " " + fromNumber(raster.width / scale) + " " +
                           fromNumber(raster.height / scale);
  const std::string svg =
      R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox=")" + view + "\">" + drawing.markup + "</svg>";
  GError* error = nullptr;
  const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), g_object_unref);
  cairo_surface_t* surface =
      cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(raster.pixels.data()), CAIRO_FORMAT_ARGB32,
                                          raster.width, raster.height, raster.width * 4);
  cairo_t* canvas = cairo_create(surface);
  const RsvgRectangle viewport{0, 0, static_cast<double>(raster.width), static_cast<double>(raster.height)};
  if (handle) rsvg_handle_render_document(handle.get(), canvas, &viewport, &error);
  cairo_destroy(canvas);
  cairo_surface_destroy(surface);
  if (!error) return raster;
  const std::string reason = error->message;
  g_error_free(error);
  throw Error(drawing.where, "cannot be drawn: " + reason);
}

// The box, in whole units, around all pixels that are not clear.
Rect paintedBox(const Raster& raster, double scale) {
  int left = raster.width, right = 0, top = raster.height, bottom = 0;
  for (int y = 0; y < raster.height; ++y) {
    for (int x = 0; x < raster.width; ++x) {
      if (raster.at(x, y) == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x + 1);
      top = std::min(top, y);
      bottom = y + 1;
    }
  }
  if (right == 0) return {};
  const double x = std::floor(left / scale);
  const double y = std::floor(top / scale);
  return {raster.box.x + x, raster.box.y + y, std::ceil(right / scale) - x, std::ceil(bottom / scale) - y};
}

Raster cut(const Raster& whole, const Rect& box) {
  Raster part{box, static_cast<int>(box.w) * pixelsPerUnit, static_cast<int>(box.h) * pixelsPerUnit};
  const int left = static_cast<int>(box.x - whole.box.x) * pixelsPerUnit;
  const int top = static_cast<int>(box.y - whole.box.y) * pixelsPerUnit;
  for (int y = 0; y < part.height; ++y) {
    const auto row = whole.pixels.begin() + static_cast<std::ptrdiff_t>(top + y) * whole.width + left;
    part.pixels.insert(part.pixels.end(), row, row + part.width);
  }
  return part;
}

}  // namespace

Raster rasterize(const Drawing& drawing) {
  const Rect limit = grown(drawing.window, filterMargin);
  Rect guess = paintedBox(render(drawing, limit, probeScale), probeScale);
  // A hairline or a speck can vanish at the coarse scale.
  guess = guess.empty() ? limit : grown(guess, probeMargin).intersected(limit);
  const Raster whole = render(drawing, guess, pixelsPerUnit);
  // A clear rim lets the edges stay smooth when the picture is turned.
  const Rect painted = paintedBox(whole, pixelsPerUnit);
  return painted.empty() ? Raster{} : cut(whole, grown(painted, 1).intersected(guess).intersected(drawing.window));
}

}  // namespace bake
