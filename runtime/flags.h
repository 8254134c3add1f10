#pragma once

#include <functional>

#include "engine/store.h"
#include "runtime/needs.h"

namespace runtime {

// What the player has done, and where they were, kept in step with the level's store.
class Flags {
 public:
  explicit Flags(engine::Store& store) : store_(store) {}

  bool holds(const std::string& flag) const { return raised_.contains(flag); }
  bool allHold(const Names& flags) const;
  const std::set<std::string>& raised() const { return raised_; }
  void set(const std::string& flag, bool value = true);
  void watch(std::function<void()> onChange) { watchers_.push_back(std::move(onChange)); }

  // The room or close-up in which Continue resumes.
  const std::string& currentlabel() const { return currentlabel_; }
  void setCurrentLabel(const std::string& label);

  // Whether the store holds a game to continue.
  bool saved() const;
  void markSaved();

  // Forgets everything, without touching the store.
  void resets();
  // Takes everything from the store.
  void sharedfun();
  // Forgets everything, in the store too.
  void erase();

  static constexpr char firstRoom[] = "main1";

 private:
  void notify() const;

  engine::Store& store_;
  std::set<std::string> raised_;
  std::string currentlabel_ = firstRoom;
  std::vector<std::function<void()>> watchers_;
};

}  // namespace runtime
