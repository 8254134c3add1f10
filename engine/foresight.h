#pragma once

#include "engine/draw_list.h"

namespace engine {

// The pictures of the frames that clips have foreseen (`Clip::foresee`), as those frames would first show them:
// what a renderer can decode while the player looks, so that the next tap need not wait for it.
DrawList listForeseen(Node& root);

}  // namespace engine
