#pragma once

#include <memory>
#include <vector>

#include "engine/clip.h"

namespace engine {

struct Task {
  // A watch runs after a frame only if something happened since it last ran.
  enum class Kind { Once, Repeating, EachFrame, Watch, Tween };

  Kind kind;
  Clip owner;
  Action action;
  double duration = 0;
  Point from, to;
  Easing easing = Easing::Linear;
  double due = 0;
  bool finished = false;

  bool alive() const { return !finished && owner; }
};

// The stage's clock, in milliseconds, and everything that waits on it.
class Scheduler {
 public:
  using Tasks = std::vector<std::shared_ptr<Task>>;

  Ticket add(Task task);

  double now() const { return now_; }
  // When the next timer fires or tween ends; infinity if none will.
  double nextDue() const;
  bool has(Task::Kind kind) const;
  Tasks all(Task::Kind kind) const;

  // Sets the clock, moves every tween, and returns what is due, oldest first.
  Tasks moveTo(double time);
  // Frees finished tasks and those of removed clips.
  void sweep();

 private:
  double now_ = 0;
  Tasks tasks_;
};

}  // namespace engine
