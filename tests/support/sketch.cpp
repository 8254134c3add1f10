/*
 * Turns SVG fragments into engine modules by way of the real baker, and drives a stage with
 * pointer taps and stretches of time counted in frames.
 */
#include "support/sketch.h"

#include "bake/bake.h"
#include "engine/module_files.h"
#include "engine/targets.h"
#include "support/scratch_folder.h"

namespace support {

std::shared_ptr<const engine::Module> bakeSketches(const std::map<std::string, std::string>& files) {
  const ScratchFolder folder;
  for (const auto& [name, content] : files) folder.write(name, "<svg>" + content + "</svg>");
  // The cache lies inside this call's own temporary folder, so pictures painted by an earlier call
  // are not picked up.
  const bake::Baked baked = bake::bakeModule({folder.path() / "module.svg", folder.path() / "cache"});
  // Sends the module through its packed form, so tests work on what survives packing.
  return engine::unpackModule(engine::packModule(baked.module));
}

std::shared_ptr<const engine::Module> bakeSketch(const std::string& root) {
  return bakeSketches({{"module.svg", root}});
}

void click(engine::Stage& stage, engine::Point at) {
  stage.pointer().press(at);
  stage.pointer().release(at);
}

bool click(engine::Stage& stage, const std::string& path) {
  const auto at = engine::pointReaching(stage.root(), path);
  if (at) click(stage, *at);
  return at.has_value();
}

void runFrames(engine::Stage& stage, int frames) {
  // The extra keeps rounding from leaving the last frame just out of reach.
  stage.advance(frames * 1000.0 / engine::framesPerSecond + 1e-6);
}

}  // namespace support
