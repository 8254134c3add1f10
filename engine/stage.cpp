#include "engine/stage.h"

#include "engine/node.h"

namespace engine {
namespace {

struct Playing {
  Clip clip;
  unsigned arrival;
};

// Whether a playing clip can change what shows or run a script: if not, the machine need not wake for it.
bool isSeen(const Node& node, bool shown) {
  return !node.scripts.empty() || (shown && !node.timeline.drawsAlikeOnEveryFrame());
}

void collectPlaying(Node& node, bool shown, bool onlySeen, std::vector<Playing>& found) {
  shown = shown && node.visible;
  // A decoration that nobody can see need not run at all.
  const bool matters = shown || node.timeline.autoplay == Autoplay::Never;
  if (node.playing && node.timeline.frames > 1 && matters && (!onlySeen || isSeen(node, shown))) {
    found.push_back({Clip(node), node.arrivals});
  }
  for (const Node::Child& child : node.children) {
    if (child.node) collectPlaying(*child.node, shown, onlySeen, found);
  }
}

std::vector<Playing> playingClips(Node& root, bool onlySeen = false) {
  std::vector<Playing> found;
  collectPlaying(root, true, onlySeen, found);
  return found;
}

}  // namespace

Stage::Stage() : root_(Node::create(world_, nullptr, nullptr, rootLayer_)), pointer_(*root_) {}

// Everything reads as gone before any of it is freed, so that destructors of kept state may use their handles.
Stage::~Stage() {
  const World::Turn turn(world_);
  world_.bury(std::move(root_));
}

void Stage::advance(double ms) {
  Scheduler& scheduler = world_.scheduler;
  const double end = scheduler.now() + ms;
  // Runs the scripts that were bound outside any event.
  { const World::Turn turn(world_); }
  while (true) {
    const double next = std::min(scheduler.nextDue(), nextFrameTime());
    for (const auto& task : scheduler.moveTo(std::min(next, end))) run(*task);
    if (next > end) break;
    if (next == nextFrameTime()) runFrame();
  }
  // A timer's work is seen at once, rather than by waking for one more frame.
  runWatches();
  if (world_.changed) pointer_.refresh();
}

double Stage::msUntilWork() const {
  const Scheduler& scheduler = world_.scheduler;
  if (scheduler.has(Task::Kind::Tween)) return 0;
  const bool watchesWait = scheduler.has(Task::Kind::Watch) && world_.happenings != watchedHappenings_;
  const bool framesMatter = scheduler.has(Task::Kind::EachFrame) || watchesWait || !playingClips(*root_, true).empty();
  return (framesMatter ? std::min(scheduler.nextDue(), nextFrameTime()) : scheduler.nextDue()) - scheduler.now();
}

bool Stage::settled() const {
  return !world_.scheduler.has(Task::Kind::Once) && !world_.scheduler.has(Task::Kind::Tween) &&
         std::ranges::all_of(playingClips(*root_), [](const Playing& each) { return each.clip.node()->looping; });
}

DrawList Stage::draw() {
  world_.changed = false;
  return listDrawing(*root_, pointer_.hovered(), pointer_.pressed());
}

// Asking what lies one tap away can take a while, so it is asked again only after something happened.
const DrawList& Stage::drawForeseen() {
  if (foreseenHappenings_ != world_.happenings) {
    foreseen_ = listForeseen(*root_);
    foreseenHappenings_ = world_.happenings;
  }
  return foreseen_;
}

double Stage::nextFrameTime() const {
  return static_cast<double>(framesRun_ + 1) * 1000 / framesPerSecond;
}

void Stage::runFrame() {
  ++framesRun_;
  for (const auto& [clip, arrival] : playingClips(*root_)) {
    // A clip that another's script has just sent somewhere shows that frame before it moves on.
    if (clip.playing() && clip.node()->arrivals == arrival) clip.node()->step();
  }
  for (const auto& task : world_.scheduler.all(Task::Kind::EachFrame)) run(*task);
  runWatches();
}

void Stage::runWatches() {
  if (world_.happenings == watchedHappenings_) return;
  for (const auto& task : world_.scheduler.all(Task::Kind::Watch)) run(*task);
  watchedHappenings_ = world_.happenings;
}

void Stage::run(Task& task) {
  if (!task.alive()) return;
  const World::Turn turn(world_);
  ++world_.happenings;
  task.finished = task.kind == Task::Kind::Once || task.kind == Task::Kind::Tween;
  task.due += task.duration;
  if (task.action) task.action();
}

}  // namespace engine
