#pragma once

#include <gtest/gtest.h>

#include "drive/routes.h"

// A test that runs once for every level that the game has.
struct EveryLevel : testing::TestWithParam<int> {};

// Adds a line for each tap area of the running level that is too small or covered, unless the game is busy or paused.
void auditTapAreas(drive::Driver& driver, std::set<std::string>& faults);
