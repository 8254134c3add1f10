#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/draw_list.h"

// The pictures that a clip draws where it stands, without their places: two tiles showing one face draw the same.
inline std::vector<std::string> picturesOf(const engine::Clip& clip) {
  std::vector<std::string> ids;
  for (const engine::Drawn& drawn : engine::listDrawing(*clip.node(), {}, {}))
    if (const auto* picture = std::get_if<engine::DrawnPicture>(&drawn.content)) ids.push_back(picture->id);
  return ids;
}
