#pragma once

#include <string>
#include <vector>

#include "engine/module.h"

namespace bake {

// Which frames of a timeline something is on; index 0 is frame 1.
using FrameSet = std::vector<bool>;

// Reads "1 5-9 12- last zoom*". Throws BadValue for a frame or label that the timeline lacks.
FrameSet toFrameSet(const std::string& text, const engine::Timeline& timeline);
engine::FrameRange toFrameRange(const std::string& word, const engine::Timeline& timeline);
// The highest number in such a text.
int highestFrameIn(const std::string& text);

FrameSet common(const FrameSet& one, const FrameSet& other);
bool isEmpty(const FrameSet& frames);
// As a layer wants them: nothing at all for every frame.
std::vector<engine::FrameRange> toRanges(const FrameSet& frames);

}  // namespace bake
