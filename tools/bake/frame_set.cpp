/*
 * Turns the words that a drawing uses for frames into sets of flags and into ranges. toFrameSet
 * splits the text, toFrameRange splits a word at its dash, and toFrame finds the number of each
 * end. Frames count from 1, and the flags from 0.
 */
#include "bake/frame_set.h"

#include "bake/error.h"
#include "bake/words.h"

namespace bake {
namespace {

int toFrame(const std::string& word, const engine::Timeline& timeline) {
  if (word.empty() || word == "last") return timeline.frames;
  if (const auto label = timeline.labels.find(word); label != timeline.labels.end()) return label->second;
  if (!std::isdigit(word[0])) throw BadValue("no label '" + word + "'");
  const int frame = toInteger(word);
  if (frame < 1 || frame > timeline.frames) {
    throw BadValue("frame " + word + " is out of range: the clip has " + std::to_string(timeline.frames));
  }
  return frame;
}

}  // namespace

engine::FrameRange toFrameRange(const std::string& word, const engine::Timeline& timeline) {
  // In "12-" the part after the dash is empty, which toFrame takes as the last frame: in a clip of
  // 20 frames that gives 12 to 20.
  const std::size_t dash = word.find('-', 1);
  const int first = toFrame(word.substr(0, dash), timeline);
  const int last = dash == word.npos ? first : toFrame(word.substr(dash + 1), timeline);
  if (last < first) throw BadValue("the frames " + word + " run backwards");
  return {first, last};
}

FrameSet toFrameSet(const std::string& text, const engine::Timeline& timeline) {
  FrameSet frames(timeline.frames);
  for (const std::string& word : split(text)) {
    if (word.ends_with('*')) {
      for (const auto& [label, frame] : timeline.labels) frames[frame - 1] = frames[frame - 1] || matches(word, label);
    } else {
      const auto [first, last] = toFrameRange(word, timeline);
      std::fill(frames.begin() + first - 1, frames.begin() + last, true);
    }
  }
  return frames;
}

// This needs no timeline, so it can be asked before a clip's length is known. Labels are passed
// over, and the result is at least 1.
int highestFrameIn(const std::string& text) {
  int highest = 1;
  for (const std::string& word : split(text, " ,-")) {
    if (std::isdigit(word[0])) highest = std::max(highest, toInteger(word));
  }
  return highest;
}

// The second set must be at least as long as the first.
FrameSet common(const FrameSet& one, const FrameSet& other) {
  FrameSet both(one.size());
  std::transform(one.begin(), one.end(), other.begin(), both.begin(), std::logical_and());
  return both;
}

bool isEmpty(const FrameSet& frames) {
  return std::ranges::find(frames, true) == frames.end();
}

std::vector<engine::FrameRange> toRanges(const FrameSet& frames) {
  std::vector<engine::FrameRange> ranges;
  // An empty list stands for every frame, yet a set with no frames gives one as well, so callers
  // must turn that away first, as addLayer does.
  if (std::ranges::find(frames, false) == frames.end()) return ranges;
  for (int frame = 1; frame <= std::ssize(frames); ++frame) {
    if (!frames[frame - 1]) continue;
    if (ranges.empty() || ranges.back().last != frame - 1) ranges.push_back({frame, frame});
    ranges.back().last = frame;
  }
  return ranges;
}

}  // namespace bake
