/*
 * Turns the text of a tween into one pose per frame. The moves, parted by semicolons, are applied
 * in the order written to a table with a row of channels for each frame, and afterwards every row
 * is made into a matrix and an opacity. A move starts from what earlier moves left at its first
 * frame and overwrites everything from there on, so their order in the text matters.
 */
#include "bake/tween.h"

#include <array>
#include <cmath>

#include "bake/error.h"
#include "bake/frame_set.h"
#include "bake/transform.h"
#include "bake/words.h"
#include "engine/easing.h"

namespace bake {

using engine::Easing;
using engine::Matrix;

namespace {

// The starting values in toPoses() follow this order, so a new channel needs one there too.
// ChannelCount must stay last, as it sizes the array.
enum Channel { X, Y, ScaleX, ScaleY, Rotation, Skew, Opacity, ChannelCount };
using Channels = std::array<double, ChannelCount>;

const std::map<std::string, Channel> singleChannels{{"rotate", Rotation}, {"skew", Skew}, {"opacity", Opacity}};
const std::map<std::string, Easing> easings{
    {"linear", Easing::Linear}, {"in", Easing::In}, {"out", Easing::Out}, {"smooth", Easing::Smooth}};

void aimAt(const Call& call, Channels& goal) {
  if (call.numbers.empty()) throw BadValue("unknown word '" + call.name + "' in a tween");
  const double first = call.numbers.front();
  if (call.name == "translate") {
    // Goals are values to reach, not steps to add: after a move to 5, translate(8) ends at 8.
    // Channels that no call names keep their value.
    goal[X] = first;
    goal[Y] = call.at(1, 0);
  } else if (call.name == "scale") {
    goal[ScaleX] = first;
    goal[ScaleY] = call.at(1, first);
  } else if (singleChannels.contains(call.name) && call.numbers.size() == 1) {
    goal[singleChannels.at(call.name)] = first;
  } else {
    throw BadValue("a tween cannot do this " + call.name + "()");
  }
}

// Changes the move's own frames, and holds its end on all later ones.
void applyMove(const std::string& move, const engine::Timeline& timeline, std::vector<Channels>& byFrame) {
  const std::string frames = split(move).front();
  const auto [first, last] = toFrameRange(frames, timeline);
  const Channels start = byFrame[first - 1];
  Channels goal = start;
  Easing easing = Easing::Smooth;
  // The word for the frames comes first in the move, so cutting off its length leaves the calls.
  for (const Call& call : toCalls(move.substr(frames.size()))) {
    if (easings.contains(call.name)) {
      easing = easings.at(call.name);
    } else {
      aimAt(call, goal);
    }
  }
  for (int frame = first; frame <= timeline.frames; ++frame) {
    // In a move over frames 1 to 5, frame 3 eases (3 - 1) / (5 - 1) = 0.5. A move of a single
    // frame takes the first branch and so never divides by zero.
    const double share = frame >= last ? 1 : ease(easing, static_cast<double>(frame - first) / (last - first));
    for (int each = 0; each < ChannelCount; ++each)
      byFrame[frame - 1][each] = std::lerp(start[each], goal[each], share);
  }
}

}  // namespace

std::vector<engine::Pose> toPoses(const std::string& tween, engine::Point pivot, const engine::Timeline& timeline) {
  // Scales and opacity start at 1 and the rest at 0, which changes nothing.
  std::vector<Channels> byFrame(timeline.frames, {0, 0, 1, 1, 0, 0, 1});
  for (const std::string& move : split(tween, ";")) applyMove(move, timeline, byFrame);
  std::vector<engine::Pose> poses;
  for (const Channels& c : byFrame) {
    // Read from the right: the pivot goes to the origin, then come scale, skew and turn, then the
    // way back plus the shift. With a pivot at x = 10 and a scale of 2, x = 12 becomes 2, 4 and
    // then 14.
    poses.push_back({Matrix::translation(c[X] + pivot.x, c[Y] + pivot.y) * rotation(c[Rotation]) *
                         verticalSkew(c[Skew]) * Matrix::scaling(c[ScaleX], c[ScaleY]) *
                         Matrix::translation(-pivot.x, -pivot.y),
                     c[Opacity]});
  }
  return poses;
}

int highestFrameInTween(const std::string& tween) {
  int highest = 1;
  for (const std::string& move : split(tween, ";")) highest = std::max(highest, highestFrameIn(split(move).front()));
  return highest;
}

}  // namespace bake
