#pragma once

#include "engine/clip.h"

namespace shell {

// Fills the bar, and then goes on to the title.
void enterLoadingScreen(const engine::Clip& main);

}  // namespace shell
