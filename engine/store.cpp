/*
 * Holds saved values in memory and writes them in batches: a commit collects the entries of the
 * stores that changed, and these stay pending until the file accepts them.
 */
#include "engine/store.h"

namespace engine {

void Store::set(const std::string& key, Value value) {
  const auto found = entries_.find(key);
  if (found != entries_.end() && found->second == value) return;
  entries_.insert_or_assign(key, std::move(value));
  changed_ = true;
}

void Store::clear() {
  changed_ = changed_ || !entries_.empty();
  entries_.clear();
}

// A std::map never moves its elements, so the returned reference stays good while other stores are
// opened.
Store& Stores::open(const StoreId& id) {
  const auto found = open_.find(id);
  return found != open_.end() ? found->second : open_.emplace(id, Store(file_.read(id))).first->second;
}

void Stores::commit() {
  bool changed = false;
  for (auto& [id, store] : open_) {
    if (!std::exchange(store.changed_, false)) continue;
    // A store that changes again after a failed write replaces its older pending entries.
    unwritten_[id] = store.entries_;
    changed = true;
  }
  if (changed && file_.write(unwritten_)) unwritten_.clear();
}

void Stores::keepWantedCopy() {
  if (!copyWanted_) return;
  commit();
  if (unwritten_.empty() && std::exchange(copyWanted_, false)) file_.keepCopy();
}

}  // namespace engine
