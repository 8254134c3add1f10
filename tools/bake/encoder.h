#pragma once

#include "bake/raster.h"
#include "engine/module.h"

namespace bake {

// The raster as WebP, with the grid that tells where it takes the pointer. The id is left for the caller.
engine::Picture encode(const Raster& raster);

}  // namespace bake
