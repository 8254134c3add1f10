#pragma once

#include <string>

#include "engine/clip.h"
#include "runtime/level.h"

namespace runtime {

// Moves the player between scenes, by the name of what they tap.
class Router {
 public:
  explicit Router(Visit& visit) : visit_(visit) {}

  void start();
  // Does nothing while a view is open.
  void openView(const Item& item);
  // Applies the spent-item rule.
  void inerwindowfun();

  // The scene that a hotspot of this name leads to; "" if the name is no hotspot's.
  static std::string sceneOfHotspot(const std::string& name, Kind kind);

 private:
  bool accepts(const std::string& name) const;
  std::vector<std::string> scenesOneTapAway() const;
  // A click on something that it accepts.
  void zoomfun(const engine::PointerEvent& event);
  void closeView();
  void goTo(const std::string& label) const;

  Visit& visit_;
  std::string lastFrame_;  // The scene from which the view was opened.
};

}  // namespace runtime
