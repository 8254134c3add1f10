#pragma once

#include <functional>

#include "engine/module.h"
#include "runtime/level.h"

namespace runtime {

// A level's module as its drawings lie there, on all frames at once: for tools that must know it without playing it.
class Scenery {
 public:
  explicit Scenery(const engine::Module& module);

  const engine::Timeline& game() const { return *game_; }
  // 0 if the level has no such scene.
  int frameOf(const std::string& scene) const;

  // Calls `visit` for every layer that can ever show in the scene, at any depth.
  void eachLayer(const std::string& scene, const std::function<void(const engine::Layer&)>& visit) const;
  // The layer at a dotted path below that frame of a timeline, or with `anyDepth` of that name anywhere; null if none.
  const engine::Layer* find(const engine::Timeline& timeline, int frame, const std::string& path,
                            bool anyDepth = false) const;
  // The names of the scene's hotspots.
  std::set<std::string> hotspots(const std::string& scene, Kind kind) const;

 private:
  void descend(const engine::Layer& layer, const std::function<void(const engine::Layer&)>& visit) const;

  const engine::Module& module_;
  const engine::Timeline* game_;
};

}  // namespace runtime
