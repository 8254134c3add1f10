#pragma once

#include "runtime/behaviour.h"

// The scripts of the game clip's frames.
namespace runtime {

void bindScreens(Visit& visit);

// The names of Play and of Continue.
std::pair<std::string, std::string> titleButtons(const Level& level);

// What the title and the bar of a level of this kind hold, for the check.
Needs titleNeeds(const Level& level);
Needs barNeeds(const Level& level);

}  // namespace runtime
