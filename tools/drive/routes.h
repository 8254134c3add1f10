#pragma once

#include "drive/solver.h"

// Longer stretches of play, all by real taps, that tests and the benchmark share.
namespace drive {

// The levels that the game has rules for.
std::vector<int> levelNumbers();

// Starts the game again as a player who has saved up this many coins.
void restartWithCoins(Driver& driver, int coins);
// From the loading bar to level select.
void reachLevelSelect(Driver& driver);
// From level select, by paging to the level's card and tapping it.
void tapLevelCard(Driver& driver, int level);
// To level select, through the options panel.
void leaveLevel(Driver& driver);
// Plays the remaining steps; `afterStep` follows each but the last.
void finishLevel(
    Solver& solver, const std::function<void()>& afterStep = [] {});

}  // namespace drive
