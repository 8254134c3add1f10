/*
 * Keeps the raised flags and the label to resume at in memory, writes changes through to the store
 * and reads them back from it. Watchers are called after the set of flags was changed or reloaded,
 * but not for a new label alone.
 */
#include "runtime/flags.h"

#include <algorithm>

namespace runtime {

// An empty list holds.
bool Flags::allHold(const Names& flags) const {
  return std::ranges::all_of(flags, [this](const std::string& flag) { return holds(flag); });
}

void Flags::set(const std::string& flag, bool value) {
  if (value) {
    raised_.insert(flag);
  } else {
    raised_.erase(flag);
  }
  store_.set(flag, value);
  notify();
}

void Flags::setCurrentLabel(const std::string& label) {
  currentlabel_ = label;
  store_.set("currentlabel", label);
}

bool Flags::saved() const {
  return store_.get<std::string>("saved").has_value();
}

void Flags::markSaved() {
  store_.set("saved", std::string("saved"));
}

void Flags::resets() {
  raised_.clear();
  currentlabel_ = firstRoom;
  notify();
}

void Flags::sharedfun() {
  raised_.clear();
  for (const auto& [key, value] : store_.entries()) {
    // Flags share the store with other entries, such as the label and the saved mark, which are
    // text; only a stored true counts as a flag.
    if (value == engine::Value(true)) raised_.insert(key);
  }
  currentlabel_ = store_.get<std::string>("currentlabel").value_or(firstRoom);
  notify();
}

void Flags::erase() {
  resets();
  store_.clear();
}

void Flags::notify() const {
  for (const auto& watcher : watchers_) watcher();
}

}  // namespace runtime
