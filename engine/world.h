#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "engine/scheduler.h"

namespace engine {

struct Node;

// What all nodes of one stage share, and the rule that keeps callbacks safe: whatever a callback removes stays in
// memory, and whatever it creates waits for its first script, until the outermost callback has returned.
class World {
 public:
  // Held around every callback and every jump.
  class Turn {
   public:
    explicit Turn(World& world) : world_(world) { ++world_.depth_; }
    ~Turn() { world_.endTurn(); }
    Turn(const Turn&) = delete;
    Turn& operator=(const Turn&) = delete;

   private:
    World& world_;
  };

  // Runs the script of the node's current frame at the end of the turn, unless the node has moved on by then.
  void queueScript(Node& node);
  void bury(std::shared_ptr<Node> node);

  Scheduler scheduler;
  bool changed = true;  // Since the stage was last drawn.
  // Counts what may change what a watch sees: callbacks run, frames shown, clips added or removed.
  unsigned happenings = 0;
  unsigned timesRaised = 0;

 private:
  struct QueuedScript {
    std::shared_ptr<Node> node;
    unsigned arrival;
  };

  void endTurn();

  int depth_ = 0;
  std::deque<QueuedScript> queuedScripts_;
  std::vector<std::shared_ptr<Node>> buried_;
};

}  // namespace engine
