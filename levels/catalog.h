#pragma once

#include <map>

#include "runtime/visit.h"

namespace levels {

// What makes each level's table, by the level's number.
std::map<int, runtime::Level (*)()> tables();

// Lets a tool watch each visit from its start.
using VisitWatcher = std::function<void(const std::shared_ptr<runtime::Visit>&)>;

engine::LevelStarter starter(engine::Machine machine, VisitWatcher watcher = {});

}  // namespace levels
