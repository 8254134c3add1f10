#pragma once

#include <vector>

#include "engine/node.h"

namespace engine {

// A picture, tap area or text field where it stands on the stage just now.
struct Placed {
  const Layer* layer = nullptr;
  Node* owner = nullptr;  // The clip that it is in; for a text field, the field.
  Matrix toStage;
  double opacity = 1;
  Rect mask = stageBox;
  bool overlay = false;

  bool takesPointerAt(Point at) const;
  // The box around all that `takesPointerAt` accepts.
  Rect tapBox() const;
};

// All that shows, bottom first. Drawing and the hit test both start here, so they cannot disagree.
using Layout = std::vector<Placed>;

Layout layOut(Node& root);

using Filter = std::function<bool(const Layer&)>;
// Whether a clip's filter (`Clip::setFilter`), or without one the layer's own conditions, let it show.
bool passes(const Filter* filter, const Layer& layer);

// The innermost named clip on top at that point; null where there is nothing, or a locked clip swallows the pointer.
Node* hitTest(const Layout& layout, Point at);

bool isWithin(const Node* node, const Node* ancestor);
bool isLockedIn(const Node* node);

}  // namespace engine
