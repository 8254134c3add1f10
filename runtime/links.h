#pragma once

#include "runtime/behaviour.h"

// Buttons that lead out of the game. They may stand at any depth of the game clip.
namespace runtime {

enum class Page { Site, App, Social, Walkthrough, Hint, Games };

// A button for a page that the level has none of stays a picture.
struct Link {
  std::string button;
  Page page;
  std::string cue;
  engine::Pointer event = engine::Pointer::Click;

  void run(const Spot& spot) const;
  void list(const Level& level, Needs& needs) const;
};

// Asks the shell for the walkthrough; inert when the level runs alone.
struct WalkthroughButton {
  std::string button;

  void run(const Spot& spot) const;
  void list(const Level& level, Needs& needs) const;
};

}  // namespace runtime
