/*
 * Lets callbacks queue scripts and bury nodes, then, as the outermost turn ends, runs the scripts
 * in the order queued, sweeps the scheduler and frees the buried nodes.
 */
#include "engine/world.h"

#include "engine/node.h"

namespace engine {
namespace {

void markGone(Node& node) {
  node.gone = true;
  for (const Node::Child& child : node.children) {
    if (child.node) markGone(*child.node);
  }
}

}  // namespace

void World::queueScript(Node& node) {
  const bool queued = std::ranges::any_of(queuedScripts_, [&](const QueuedScript& each) {
    return each.node.get() == &node && each.arrival == node.arrivals;
  });
  if (!queued) queuedScripts_.push_back({node.shared_from_this(), node.arrivals});
}

void World::bury(std::shared_ptr<Node> node) {
  markGone(*node);
  buried_.push_back(std::move(node));
}

void World::endTurn() {
  // The depth stays at 1 while the queue drains, so a turn opened inside a script ends at 2 and
  // leaves whatever it queued to this loop.
  if (depth_ == 1) {
    while (!queuedScripts_.empty()) {
      const QueuedScript next = std::move(queuedScripts_.front());
      queuedScripts_.pop_front();
      if (!next.node->gone && next.node->arrivals == next.arrival) next.node->runScript();
    }
    scheduler.sweep();
    // Emptied before the nodes die, so that a destructor may bury more.
    std::exchange(buried_, {}).clear();
  }
  --depth_;
}

}  // namespace engine
