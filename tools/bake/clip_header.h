#pragma once

#include "bake/element.h"
#include "engine/module.h"

namespace bake {

bool isClip(const Element& element);

// The clip's timeline as far as its own attributes tell it: everything but the layers.
engine::Timeline readClipHeader(const Element& clip);

}  // namespace bake
