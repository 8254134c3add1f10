#pragma once

#include "bake/element.h"
#include "engine/module.h"

namespace bake {

// Something to be painted: plain SVG in its clip's coordinates, of which only `window` can ever be seen.
struct Drawing {
  std::string markup;
  engine::Rect window;
  Where where;
};

// A module whose pictures are not painted yet: each picture layer names one of the drawings.
struct Outline {
  engine::Module module;
  std::vector<Drawing> drawings;
};

// The second half of baking: sorts an expanded tree into timelines, and its still runs into drawings.
Outline toOutline(const Element& root, const Definitions& definitions);

}  // namespace bake
