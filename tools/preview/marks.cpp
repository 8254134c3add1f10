/*
 * Draws the preview's marks straight onto the canvas, in whatever units it is scaled to. The boxes
 * of all placed pieces are first gathered by their named owner, then each is outlined and passed
 * on to be labelled.
 */
#include "marks.h"

#include <map>

#include "engine/layout.h"

namespace preview {

void markTapAreas(cairo_t* canvas, const engine::Clip& root) {
  std::map<engine::Node*, engine::Rect> boxes;
  for (const engine::Placed& placed : engine::layOut(*root.node())) {
    engine::Rect& box = boxes[&placed.owner->named()];
    box = box.united(placed.tapBox());
  }
  for (const auto& [node, box] : boxes) {
    // A box that is exactly the stage would only frame the whole picture.
    if (box.empty() || box == engine::stageBox) continue;
    const bool tooSmall = std::min(box.w, box.h) < engine::smallestTapArea;
    // The truth values serve as 1 and 0: red if too small, green otherwise.
    cairo_set_source_rgb(canvas, tooSmall, !tooSmall, 0.2);
    cairo_set_line_width(canvas, 1.2);
    cairo_rectangle(canvas, box.x, box.y, box.w, box.h);
    cairo_stroke(canvas);
    markLabel(canvas, {box.x, box.y}, node->name, 9);
  }
}

void markLabel(cairo_t* canvas, engine::Point at, const std::string& text, double size) {
  cairo_text_extents_t extents;
  cairo_set_font_size(canvas, size);
  cairo_text_extents(canvas, text.c_str(), &extents);
  cairo_set_source_rgba(canvas, 0, 0, 0, 0.7);
  // A quarter of the size is left free on either side of the text.
  cairo_rectangle(canvas, at.x, at.y, extents.x_advance + size / 2, size * 1.3);
  cairo_fill(canvas);
  cairo_set_source_rgb(canvas, 1, 1, 1);
  cairo_move_to(canvas, at.x + size / 4, at.y + size);
  cairo_show_text(canvas, text.c_str());
}

}  // namespace preview
