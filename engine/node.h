#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/clip.h"
#include "engine/module.h"

namespace engine {

class World;

struct Subscription {
  Pointer event;
  std::string key;
  Listener listener;
  std::function<bool(const Clip&)> accepts;  // Set for a router only.
  bool removed = false;
};

// One living instance of a timeline or a text field. Code outside the engine holds a Clip instead.
struct Node : std::enable_shared_from_this<Node> {
  struct Child {
    const Layer* layer;
    std::shared_ptr<Node> node;  // Null for a picture or a tap area.
  };

  Node(World& world, Node* parent, std::shared_ptr<const Module> module, const Layer& layer);

  // Makes the node with the children of its first frame, and queues their first-frame scripts in display order.
  static std::shared_ptr<Node> create(World& world, Node* parent, std::shared_ptr<const Module> module,
                                      const Layer& layer);

  void jump(int target, bool play);
  void step();
  void runScript();
  void detach();
  void sortChildren();
  Matrix toParent() const;
  Matrix toStage() const;
  // This node if it has a name, else the nearest one around it that has; the root at worst.
  Node& named();

  World& world;
  Node* parent;
  std::shared_ptr<const Module> module;
  const Layer& layer;
  const Timeline& timeline;
  std::string name;
  std::vector<Child> children;  // Those of the current frame, bottom first.
  bool attached = false;
  bool gone = false;

  int frame = 1;
  unsigned arrivals = 0;  // Tells a queued script or step that the clip has moved since.
  bool playing = false;
  bool looping = false;  // Has gone back and played on, so it may never come to rest.
  std::map<int, Action> scripts;

  bool visible = true;
  Point position;
  double scaleX = 1;
  unsigned raised = 0;
  std::optional<Glow> glow;
  std::string text;
  std::function<bool(const Layer&)> filter;
  std::function<std::vector<std::string>()> foresight;  // The labels that a tap may send this clip to next.

  std::vector<std::shared_ptr<Subscription>> subscriptions;
  bool handCursor = false;
  bool locked = false;

  std::vector<std::shared_ptr<void>> kept;

 private:
  void placeChildren();
};

}  // namespace engine
