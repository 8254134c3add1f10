#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/geometry.h"

// What a baked module holds. All of it is read-only while the game runs.
namespace engine {

// A picture's rows, top to bottom, cut into stripes that are each a WebP of their own, so that several threads can
// decode one large picture together.
using Stripes = std::vector<std::string>;

struct Picture {
  // The side of one cell of the coverage grid, in stage units.
  static constexpr int cellSize = 4;

  std::string id;  // A digest of the pixels: equal pictures have equal ids, across modules too.
  Stripes stripes;
  // Row by row, the cells at which the picture turns from clear to opaque and back.
  std::vector<int> coverage;
  Rect solid;  // The box around the opaque cells, from the picture's top left corner.
};

enum class Align { Left, Center, Right };

struct TextStyle {
  double size = 16;
  Color color = 0;
  Align align = Align::Left;
  double wrapWidth = 0;  // 0: one line.

  bool operator==(const TextStyle&) const = default;
};

struct PictureLayer {
  std::size_t picture = 0;
  Rect box;
};

struct AreaLayer {
  Rect box;
};

struct ClipLayer {
  std::size_t timeline = 0;
  Point origin;
};

struct FieldLayer {
  Point baseline;
  TextStyle style;
  std::string text;
};

struct FrameRange {
  int first = 1;
  int last = 1;
};

struct Pose {
  Matrix matrix;
  double opacity = 1;

  bool operator==(const Pose&) const = default;
};

// A layer is shown only while `flag` holds, or only while it does not.
struct Condition {
  std::string flag;
  bool holds = true;
};

// One child of a timeline, in the timeline's coordinates.
struct Layer {
  std::variant<PictureLayer, AreaLayer, ClipLayer, FieldLayer> content;
  std::string name;
  std::vector<FrameRange> frames;  // Empty: all of them.
  std::vector<Pose> poses;         // From frame 1; the last one holds to the end.
  std::vector<Condition> conditions;
  std::optional<Rect> mask;
  bool overlay = false;  // Takes no pointer.

  bool existsOn(int frame) const;
  Pose poseOn(int frame) const;
  bool meetsConditions(const std::function<bool(const std::string& flag)>& holds) const;
};

enum class Autoplay { Never, Once, Loop };

struct Timeline {
  int frames = 1;
  std::map<std::string, int, std::less<>> labels;
  std::vector<Layer> layers;  // Bottom first.
  Autoplay autoplay = Autoplay::Never;
  bool handCursor = false;
  bool button = false;  // Shows hover and press.

  // True when playing it changes nothing that shows: every layer on every frame, in one pose.
  bool drawsAlikeOnEveryFrame() const;
};

struct Module {
  std::vector<Picture> pictures;
  // Each names only earlier ones as children.
  std::vector<Timeline> timelines;
  Layer root;
  // Encoded sounds by name.
  std::map<std::string, std::string, std::less<>> sounds;

  // The timeline of a clip layer; null for any other layer.
  const Timeline* timelineOf(const Layer& layer) const;
};

}  // namespace engine
