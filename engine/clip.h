#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/easing.h"
#include "engine/geometry.h"

namespace engine {

struct Layer;
struct Module;
struct Node;
struct PointerEvent;
struct Task;

// Click is down and up on one thing. All five bubble from the innermost named clip to the root.
enum class Pointer { Press, Release, Click, Over, Out };

using Action = std::function<void()>;
using Listener = std::function<void(const PointerEvent&)>;

struct Glow {
  Color color = 0xffffff;
  double blur = 5;
  double strength = 2;

  bool operator==(const Glow&) const = default;
};

// A pending timer, per-frame step or tween. Dropping the ticket does not cancel it.
class Ticket {
 public:
  Ticket() = default;
  explicit Ticket(std::weak_ptr<Task> task) : task_(std::move(task)) {}

  void cancel() const;

 private:
  std::weak_ptr<Task> task_;
};

// A handle to a clip or text field on the stage. Once that has been removed the handle reads as gone (false, frame 0,
// no name) and ignores every command, so `clip["a"]["b"].stop()` is always safe.
class Clip {
 public:
  Clip() = default;
  explicit Clip(Node& node);

  explicit operator bool() const { return node() != nullptr; }
  bool operator==(const Clip& other) const { return node() == other.node(); }

  // The tree. Clips without a name are see-through to all of these.
  std::string name() const;
  std::string path() const;
  Clip parent() const;
  // The child on the current frame; a dotted path goes further down.
  Clip operator[](std::string_view path) const;
  // The first clip of that name at any depth.
  Clip find(std::string_view name) const;
  // Adds a module's root on top of the children, on every frame, until it is removed.
  Clip attach(std::shared_ptr<const Module> module, std::string name) const;
  // Takes away an attached clip with everything that runs in it.
  void remove() const;
  // Keeps `state` alive exactly as long as this clip's scripts and listeners can run.
  void keep(std::shared_ptr<void> state) const;
  const Module* module() const;

  // The timeline. Frames count from 1; a jump past the last frame goes to the last, one to an unknown label nowhere.
  int frame() const;
  int frameCount() const;
  // The label on the current frame, or "".
  std::string label() const;
  // All of them, in the order of their frames.
  std::vector<std::string> labels() const;
  // 0 when there is no such label.
  int frameOf(std::string_view label) const;
  bool playing() const;
  void play() const;
  void stop() const;
  void gotoAndPlay(int frame) const;
  void gotoAndStop(int frame) const;
  void gotoAndPlay(std::string_view label) const { gotoAndPlay(frameOf(label)); }
  void gotoAndStop(std::string_view label) const { gotoAndStop(frameOf(label)); }
  // Runs `script` at every arrival on `frame`; if the clip stands there, also once the current event has been handled.
  void bind(int frame, Action script) const;
  // Runs the script of the frame it stands on now, as an arrival there: one still waiting from `bind` is dropped.
  void rerun() const;

  // Looks. Positions are in the parent's coordinates.
  bool visible() const;
  void setVisible(bool visible) const;
  Point position() const;
  void setPosition(Point position) const;
  void setScaleX(double scale) const;
  void setGlow(std::optional<Glow> glow) const;
  void bringToFront() const;
  Point toStage(Point local) const;
  Point fromStage(Point onStage) const;
  std::string text() const;
  void setText(std::string text) const;
  // Decides for every layer inside this clip whether it is shown. Call `redraw` when its answers change.
  void setFilter(std::function<bool(const Layer&)> shows) const;
  void redraw() const;
  // Tells, whenever asked, which labels a tap may send this clip to next, so that their pictures can be made ready.
  void foresee(std::function<std::vector<std::string>()> labels) const;

  // The pointer. A clip has one listener for each event and key: adding it again replaces it.
  void on(Pointer event, Listener listener, std::string_view key = {}) const;
  void on(Pointer event, Action action, std::string_view key = {}) const;
  void off(Pointer event, std::string_view key = {}) const;
  // Hears clicks only on those clips inside this one that it `accepts`, which thereby become things to tap.
  void route(std::function<bool(const Clip&)> accepts, Listener listener) const;
  void stopRouting() const;
  void setHandCursor(bool hand) const;
  // A locked clip and its children swallow the pointer.
  void setLocked(bool locked) const;
  bool locked() const;

  // Time. All of these die with the clip.
  Ticket after(double ms, Action action) const;
  Ticket every(double ms, Action action) const;
  // Runs on every frame of the stage, after all timelines have moved.
  Ticket eachFrame(Action action) const;
  // Runs after each frame in which anything happened: a check of the stage that a still stage need not wake for.
  Ticket watch(Action action) const;
  // Replaces a tween of this clip that is still running.
  Ticket tweenTo(Point target, double seconds, Action done = {}, Easing easing = Easing::Out) const;

  // For the engine's own use; null once gone.
  Node* node() const;

 private:
  std::weak_ptr<Node> node_;
};

struct PointerEvent {
  Clip listener;  // The clip that was given the listener.
  Clip target;    // The innermost named clip under the pointer.
  Point at;       // On the stage.
};

}  // namespace engine
