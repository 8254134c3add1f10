#pragma once

#include <functional>
#include <vector>

#include "engine/store.h"
#include "runtime/level.h"

namespace runtime {

struct Stack {
  int objectId = 0;  // 0: nothing.
  int count = 0;

  bool operator==(const Stack&) const = default;
};

// What the player carries, in slots from 1 without gaps, kept in step with the store's slot records.
class Inventory {
 public:
  static constexpr int itemcount = 20;  // The number of slots.

  Inventory(const Level& level, engine::Store& store) : level_(level), store_(store) {}

  // Fills the slots from the store's records, or empties those if there is no saved game.
  void arrangeinventary(bool saved);

  const std::vector<Stack>& stacks() const { return stacks_; }
  Stack inSlot(int slot) const;
  // The slot that holds this item, or 0.
  int getspace(int objectId) const;
  // The slot that this item would land in, or 0 if there is no room.
  int slotFor(int objectId) const;

  void add(int objectId);
  // Uses up one of the selected item.
  void rearrange1();
  // Takes away the item's whole stack.
  void visiblefalse(int objectId);
  // The item's whole stack gives way to one of another in the same slot, a thing changed in the hand; if that other is
  // held already, its own stack grows instead.
  void replace(int objectId, int by);
  // Ends a use that keeps the item.
  void visibletrue(int objectId);

  // 0 selects nothing, and so does an empty slot.
  void select(int slot);
  int selectedSlot() const { return dumobj_; }
  Stack selected() const { return inSlot(dumobj_); }

  // The item whose inspection view is open, or 0.
  int examined() const { return examined_; }
  void examine(int objectId);

  std::function<void()> onChange = [] {};

 private:
  // Closes the gap that a used item leaves, which ends the selection.
  void rearrange();
  // Rewrites every slot record.
  void restore();

  const Level& level_;
  engine::Store& store_;
  std::vector<Stack> stacks_;
  int dumobj_ = 0;  // The selected slot.
  int examined_ = 0;
};

}  // namespace runtime
