#pragma once

// Everything that a level's table is written with.
#include "runtime/actions.h"
#include "runtime/dialogue.h"
#include "runtime/level.h"
#include "runtime/links.h"
#include "runtime/locks.h"
#include "runtime/openers.h"
#include "runtime/tile_games.h"
