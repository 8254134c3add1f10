#pragma once

#include <gtest/gtest.h>

#include <set>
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

// Cells that trade frames must show the same face for a frame wherever they stand: a cell that drew its faces from
// its own place would show one face twice where the player sees a swap. Sends the cells `<prefix>1` to
// `<prefix><count>` of `board` through frames 1 to `count` together, and expects each frame alike in all of them and
// unlike every other frame.
inline void expectEachFaceAlikeInEveryCell(const engine::Clip& board, const std::string& prefix, int count) {
  const auto cell = [&](int number) { return board[prefix + std::to_string(number)]; };
  std::set<std::vector<std::string>> faces;
  for (int frame = 1; frame <= count; ++frame) {
    cell(1).gotoAndStop(frame);
    const std::vector<std::string> first = picturesOf(cell(1));
    faces.insert(first);
    for (int number = 2; number <= count; ++number) {
      cell(number).gotoAndStop(frame);
      EXPECT_EQ(picturesOf(cell(number)), first) << prefix << number << ", frame " << frame;
    }
  }
  EXPECT_EQ(faces.size(), static_cast<std::size_t>(count)) << count << " frames, as many faces";
}
