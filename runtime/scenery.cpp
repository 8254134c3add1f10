/*
 * Answers questions about a module's layers without playing it. The constructor looks up the
 * timeline of `gameMc` or throws; scenes are labels on that timeline, and eachLayer and find walk
 * down from a frame through nested timelines. `game_` points into the module, which must outlive
 * this object.
 */
#include "runtime/scenery.h"

#include <stdexcept>

#include "runtime/router.h"

namespace runtime {

using engine::Layer;
using engine::Timeline;

Scenery::Scenery(const engine::Module& module) : module_(module) {
  // find can be called before `game_` is set, because it reads only `module_`.
  const Layer* gameMc = find(*module.timelineOf(module.root), 1, "gameMc");
  if (!gameMc || !module.timelineOf(*gameMc)) throw std::runtime_error("the module has no clip gameMc");
  game_ = module.timelineOf(*gameMc);
}

int Scenery::frameOf(const std::string& scene) const {
  return game_->labels.contains(scene) ? game_->labels.at(scene) : 0;
}

void Scenery::eachLayer(const std::string& scene, const std::function<void(const Layer&)>& visit) const {
  for (const Layer& layer : game_->layers) {
    if (layer.existsOn(frameOf(scene))) descend(layer, visit);
  }
}

const Layer* Scenery::find(const Timeline& timeline, int frame, const std::string& path, bool anyDepth) const {
  const std::size_t dot = path.find('.');
  for (const Layer& layer : timeline.layers) {
    if (!layer.existsOn(frame)) continue;
    const Timeline* inner = module_.timelineOf(layer);
    if (layer.name == path) return &layer;
    // For `a.b.c` this enters `a` and looks for `b.c` on its first frame. The result is final: a
    // later layer also called `a` is not tried.
    if (inner && layer.name == path.substr(0, dot)) return find(*inner, 1, path.substr(dot + 1));
    // A layer without a name is no step of the path, so it is searched with the whole path even
    // without `anyDepth`.
    const Layer* deeper = inner && (anyDepth || layer.name.empty()) ? find(*inner, 1, path, anyDepth) : nullptr;
    if (deeper) return deeper;
  }
  return nullptr;
}

std::set<std::string> Scenery::hotspots(const std::string& scene, Kind kind) const {
  std::set<std::string> names;
  eachLayer(scene, [&](const Layer& layer) {
    if (!Router::sceneOfHotspot(layer.name, kind).empty()) names.insert(layer.name);
  });
  return names;
}

void Scenery::descend(const Layer& layer, const std::function<void(const Layer&)>& visit) const {
  visit(layer);
  const Timeline* timeline = module_.timelineOf(layer);
  if (!timeline) return;
  // Unlike eachLayer, this makes no frame test, so children from all frames of a nested timeline
  // are visited.
  for (const Layer& child : timeline->layers) descend(child, visit);
}

}  // namespace runtime
