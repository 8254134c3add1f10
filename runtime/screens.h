#pragma once

#include "runtime/behaviour.h"

// The scripts of the game clip's frames.
namespace runtime {

void bindScreens(Visit& visit);

// What the title and the bar of a level of this kind hold, for the check.
Needs titleNeeds(const Level& level);
Needs barNeeds(const Level& level);

}  // namespace runtime
