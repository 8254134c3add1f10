#pragma once

#include <gtest/gtest.h>

#include "drive/solver.h"

// A test that runs once for every level that the game has.
struct EveryLevel : testing::TestWithParam<int> {};

std::vector<int> levelNumbers();

// From the loading bar to level select.
void reachLevelSelect(drive::Driver& driver);
// From level select, by paging to the level's card and tapping it.
void tapLevelCard(drive::Driver& driver, int level);

// Adds a line for each tap area of the running level that is too small or covered, unless the game is busy or paused.
void auditTapAreas(drive::Driver& driver, std::set<std::string>& faults);

// Plays the remaining steps; `afterStep` follows each but the last.
void finishLevel(
    drive::Solver& solver, const std::function<void()>& afterStep = [] {});

// A count that the environment may raise for a longer run than the usual one.
int countFromEnvironment(const char* name, int usual);
