/*
 * Keeps the clock and the tasks, in the order they were added. `moveTo` only moves tweens and
 * hands back what is due; running the actions is left to the caller. Cancelled tasks are merely
 * marked and stay in the list until `sweep`.
 */
#include "engine/scheduler.h"

#include <cmath>
#include <limits>

namespace engine {
namespace {

bool waitsOnClock(const Task& task) {
  return task.alive() && task.kind != Task::Kind::EachFrame && task.kind != Task::Kind::Watch;
}

void moveTween(const Task& tween, double now) {
  // With duration 400 and due 1000, the time 900 gives 1 - 100 / 400 = 0.75 before easing. At the
  // end the share is exactly 1, which also keeps a duration of 0 out of the division.
  const double share = now >= tween.due ? 1 : ease(tween.easing, 1 - (tween.due - now) / tween.duration);
  tween.owner.setPosition({std::lerp(tween.from.x, tween.to.x, share), std::lerp(tween.from.y, tween.to.y, share)});
}

}  // namespace

void Ticket::cancel() const {
  if (const auto task = task_.lock()) task->finished = true;
}

Ticket Scheduler::add(Task task) {
  if (task.kind == Task::Kind::Tween) {
    // A new tween ends the clip's running one where it stands. `all` gives only living tasks, so
    // this assignment cannot revive a finished one.
    for (const auto& running : all(Task::Kind::Tween)) running->finished = running->owner == task.owner;
  }
  task.due = now_ + task.duration;
  return Ticket(tasks_.emplace_back(std::make_shared<Task>(std::move(task))));
}

double Scheduler::nextDue() const {
  double next = std::numeric_limits<double>::infinity();
  for (const auto& task : tasks_) {
    if (waitsOnClock(*task)) next = std::min(next, task->due);
  }
  return next;
}

bool Scheduler::has(Task::Kind kind) const {
  return std::ranges::any_of(tasks_, [kind](const auto& task) { return task->alive() && task->kind == kind; });
}

Scheduler::Tasks Scheduler::all(Task::Kind kind) const {
  Tasks found;
  for (const auto& task : tasks_) {
    if (task->alive() && task->kind == kind) found.push_back(task);
  }
  return found;
}

Scheduler::Tasks Scheduler::moveTo(double time) {
  now_ = time;
  Tasks due;
  for (const auto& task : tasks_) {
    if (!waitsOnClock(*task)) continue;
    if (task->kind == Task::Kind::Tween) moveTween(*task, now_);
    // The order is that of adding, not of falling due: tasks due at 300 and 200 come back in that
    // order at 400. A task stays due until the caller finishes it or sets a later time.
    if (task->due <= now_) due.push_back(task);
  }
  return due;
}

void Scheduler::sweep() {
  std::erase_if(tasks_, [](const auto& task) { return !task->alive(); });
}

}  // namespace engine
