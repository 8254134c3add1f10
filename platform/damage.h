#pragma once

#include <vector>

#include "platform/canvas.h"

namespace platform {

// Boxes that do not overlap.
using Damage = std::vector<PixelBox>;

// Covers every pixel that may differ between the two pictures.
Damage damageBetween(const std::vector<Piece>& before, const std::vector<Piece>& after);

}  // namespace platform
