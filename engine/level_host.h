#pragma once

#include <functional>
#include <string>

#include "engine/clip.h"

// All that the shell and a level know of each other, besides the label "end" of the level's clip `gameMc`.
namespace engine {

class LevelHost {
 public:
  virtual ~LevelHost() = default;
  // Pays the coins for a solved puzzle.
  virtual void coin_fun() = 0;
  // Offers or opens the walkthrough of the hosted level.
  virtual void walkthrough_Func() = 0;
};

// Brings the root of a loaded module to life as level `number`, until that root is removed. False if the game has no
// rules for such a level.
using LevelStarter = std::function<bool(int number, const Clip& root, LevelHost* theParent)>;

inline std::string levelModuleName(int number) {
  return "level" + std::to_string(number);
}

}  // namespace engine
