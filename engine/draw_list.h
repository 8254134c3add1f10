#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/clip.h"
#include "engine/module.h"

namespace engine {

// A picture stretched over `box`; with a glow, not the picture but the halo that lies around and beneath it.
struct DrawnPicture {
  std::string id;
  const Stripes* stripes = nullptr;  // Good until the stage next runs.
  Rect box;
  std::optional<Glow> glow;

  bool operator==(const DrawnPicture&) const = default;
};

// Text whose first baseline runs through the origin.
struct DrawnText {
  std::string text;
  TextStyle style;

  bool operator==(const DrawnText&) const = default;
};

struct Drawn {
  std::variant<DrawnPicture, DrawnText> content;
  Matrix toStage;
  double opacity = 1;
  double light = 0;  // The share of white (above 0) or of black (below) mixed in.
  Rect mask = stageBox;

  bool operator==(const Drawn&) const = default;
};

// One picture of the stage, bottom first, over black: all that a renderer needs to know of the engine.
using DrawList = std::vector<Drawn>;

DrawList listDrawing(Node& root, const Clip& hovered, const Clip& pressed);

}  // namespace engine
