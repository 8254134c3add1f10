/*
 * Renders a field's text with SDL_ttf and copies it into a sprite, tinted with the field's colour.
 * The sprite's origin is the point that the text is aligned to, on the baseline of the first line.
 * Each call sets size and alignment on the one shared face, so no setting carries over from the
 * text before.
 */
#include "platform/typesetter.h"

#include <SDL_ttf.h>

#include <cmath>
#include <stdexcept>

#include "platform/owned.h"

namespace platform {
namespace {

// Point sizes are whole numbers. Keeping this one and varying the resolution gives fractions, and stretched text.
constexpr int pointSize = 9;

// A point is 1/72 inch, so 18 pixels need 18 * 72 / 9 = 144 dots per inch. The clamp keeps the
// result between 8 and 8000.
unsigned resolutionFor(double pixelSize) {
  return static_cast<unsigned>(std::lround(std::clamp(pixelSize, 1.0, 1000.0) * 72 / pointSize));
}

// The share of the width that lies left of the origin: a centred text 100 pixels wide runs from
// -50 to 50.
struct Alignment {
  int ofLines;
  double shareLeftOfOrigin;
};

Alignment alignmentOf(engine::Align align) {
  if (align == engine::Align::Center) return {TTF_WRAPPED_ALIGN_CENTER, 0.5};
  if (align == engine::Align::Right) return {TTF_WRAPPED_ALIGN_RIGHT, 1};
  return {TTF_WRAPPED_ALIGN_LEFT, 0};
}

struct FontLibrary {
  FontLibrary() { TTF_Init(); }
  ~FontLibrary() { TTF_Quit(); }
};

}  // namespace

// The order matters: members are destroyed last to first, so the face is closed before the library
// quits.
struct Typesetter::Font {
  FontLibrary library;
  Owned<TTF_Font, TTF_CloseFont> face;
};

Typesetter::Typesetter(const std::filesystem::path& font) : font_(std::make_unique<Font>()) {
  font_->face.reset(TTF_OpenFont(font.c_str(), pointSize));
  if (!font_->face) throw std::runtime_error("cannot read the font " + font.string());
  TTF_SetFontHinting(font_->face.get(), TTF_HINTING_LIGHT_SUBPIXEL);
}

Typesetter::~Typesetter() = default;

Sprite Typesetter::set(const engine::DrawnText& text, engine::Point scale) {
  const engine::TextStyle& style = text.style;
  const Alignment alignment = alignmentOf(style.align);
  TTF_Font* face = font_->face.get();
  TTF_SetFontSizeDPI(face, pointSize, resolutionFor(style.size * scale.x), resolutionFor(style.size * scale.y));
  TTF_SetFontWrappedAlign(face, alignment.ofLines);
  // The width is limited in stage units and then scaled to pixels. At 0, SDL_ttf breaks lines only
  // at newlines.
  const auto wrapWidth = static_cast<Uint32>(std::clamp(style.wrapWidth, 0.0, engine::stageBox.w) * scale.x);
  const Owned<SDL_Surface, SDL_FreeSurface> lines(
      TTF_RenderUTF8_Blended_Wrapped(face, text.text.c_str(), {255, 255, 255, 255}, wrapWidth));
  if (!lines) return {};

  const auto left = static_cast<int>(std::lround(lines->w * alignment.shareLeftOfOrigin));
  Sprite sprite(PixelBox{0, 0, lines->w, lines->h}.moved(-left, -TTF_FontAscent(face)));
  // The text was drawn in white, so the top byte of each pixel, its alpha, is all that the tint
  // needs. The pitch is in bytes, hence the division by 4.
  for (int y = 0; y < lines->h; ++y) {
    const auto* row = static_cast<const std::uint32_t*>(lines->pixels) + y * lines->pitch / 4;
    std::transform(row, row + lines->w, sprite.row(y),
                   [&](std::uint32_t pixel) { return tint(style.color, pixel >> 24); });
  }
  return sprite;
}

}  // namespace platform
