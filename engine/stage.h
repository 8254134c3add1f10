#pragma once

#include <memory>

#include "engine/clip.h"
#include "engine/draw_list.h"
#include "engine/foresight.h"
#include "engine/pointer_tracker.h"
#include "engine/world.h"

namespace engine {

// The tree of clips with its clock. Whoever owns it feeds it time and the pointer, and draws what it lists.
class Stage {
 public:
  Stage();
  ~Stage();

  // Empty until something is attached to it.
  Clip root() const { return Clip(*root_); }
  PointerTracker& pointer() { return pointer_; }

  // Runs every frame, timer and tween that falls within the next `ms`, in the order of their times.
  void advance(double ms);
  // How long nothing will happen without input: 0 during a tween, infinity on a still stage without timers.
  double msUntilWork() const;
  // True when nothing is under way but endless loops and repeating timers.
  bool settled() const;

  bool needsDrawing() const { return world_.changed; }
  DrawList draw();
  // The pictures of the scenes that one tap away could show (see `Clip::foresee`). Good until the stage next runs.
  const DrawList& drawForeseen();

 private:
  double nextFrameTime() const;
  void runFrame();
  void runWatches();
  void run(Task& task);

  World world_;
  Layer rootLayer_{AreaLayer{}};
  std::shared_ptr<Node> root_;
  PointerTracker pointer_;
  long framesRun_ = 0;
  unsigned watchedHappenings_ = 0;  // The count of happenings when the watches last ran.
  DrawList foreseen_;
  std::optional<unsigned> foreseenHappenings_;  // The count of happenings when `foreseen_` was listed.
};

}  // namespace engine
