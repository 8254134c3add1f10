/*
 * Starts a visit from the table with the asked number and shows it to the watcher, if any; an
 * unknown number gives false.
 */
#include "levels/catalog.h"

namespace levels {

engine::LevelStarter starter(engine::Machine machine, VisitWatcher watcher) {
  return [machine, watcher](int number, const engine::Clip& root, engine::LevelHost* theParent) {
    const auto all = tables();
    if (!all.contains(number)) return false;
    const auto visit = runtime::Visit::start(all.at(number)(), number, root, machine, theParent);
    if (watcher) watcher(visit);
    return true;
  };
}

}  // namespace levels
