#pragma once

#include <optional>

#include "engine/clip.h"

namespace engine {

// Turns where the pointer is, and whether it is down, into events on clips.
class PointerTracker {
 public:
  explicit PointerTracker(Node& root) : root_(root) {}

  // No point: the pointer has left the stage, or the finger has lifted.
  void moveTo(std::optional<Point> at);
  void press(Point at);
  void release(Point at);
  // Looks again at what lies under a pointer that has not moved.
  void refresh();

  const Clip& hovered() const { return hovered_; }
  const Clip& pressed() const { return pressed_; }
  bool overHandCursor() const;

 private:
  void send(Pointer event, const Clip& target) const;

  Node& root_;
  std::optional<Point> at_;
  Clip hovered_;
  Clip pressed_;
};

}  // namespace engine
