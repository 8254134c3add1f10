#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/stage.h"

// Small modules for tests, written in the scene format, and real taps on them.
namespace support {

// Bakes files, given by name as what stands inside their <svg>. The root is "module.svg".
std::shared_ptr<const engine::Module> bakeSketches(const std::map<std::string, std::string>& files);
std::shared_ptr<const engine::Module> bakeSketch(const std::string& root);

void click(engine::Stage& stage, engine::Point at);
// Clicks where the hit test reaches the clip, with the clock standing still. False if it is nowhere to be reached.
bool click(engine::Stage& stage, const std::string& path);
void runFrames(engine::Stage& stage, int frames);

}  // namespace support
