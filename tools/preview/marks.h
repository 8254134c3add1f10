#pragma once

#include <cairo.h>

#include <string>

#include "engine/clip.h"

// What the preview draws over a scene, in stage units.
namespace preview {

// Outlines and names every clip that takes the pointer.
void markTapAreas(cairo_t* canvas, const engine::Clip& root);

void markLabel(cairo_t* canvas, engine::Point at, const std::string& text, double size);

}  // namespace preview
