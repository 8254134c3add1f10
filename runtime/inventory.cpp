/*
 * Keeps the carried stacks in a list without gaps, where the slot number is the index plus one.
 * Changes to the stacks end in restore, which writes the records and then calls onChange. A stack
 * that is used up drops to count 0 first, and rearrange then erases it and clears the selection,
 * since later stacks move down a slot.
 */
#include "runtime/inventory.h"

#include <cmath>

namespace runtime {
namespace {

constexpr double highestPlausibleNumber = 999;

// 0 for anything but a small whole number above zero.
int wholeNumber(const engine::Scalar& value) {
  const double* number = std::get_if<double>(&value);
  // The range is checked before the cast to int. 2.5, 0 and 1000 all give 0, and so does a value
  // that is not a number.
  const bool sound = number && *number >= 1 && *number <= highestPlausibleNumber && *number == std::floor(*number);
  return sound ? static_cast<int>(*number) : 0;
}

// A record is: true, the slot, the item's id, the count.
Stack fromRecord(const engine::List& record) {
  // The slot in the record is not read, as the key already tells it. An empty slot's record is an
  // empty list and gives an empty stack.
  return record.size() < 4 ? Stack{} : Stack{wholeNumber(record[2]), wholeNumber(record[3])};
}

engine::List toRecord(int slot, Stack stack) {
  return stack.count == 0 ? engine::List{} : engine::List{true, 1.0 * slot, 1.0 * stack.objectId, 1.0 * stack.count};
}

}  // namespace

void Inventory::arrangeinventary(bool saved) {
  for (int slot = 1; saved && slot <= itemcount; ++slot) {
    const Stack stack = fromRecord(store_.get<engine::List>(numbered("inv", slot)).value_or(engine::List{}));
    // Unreadable records and unknown items are passed over, and those after them move up: if slot
    // 2 is dropped, slot 3's stack lands in 2.
    if (level_.item(stack.objectId) && stack.count > 0) stacks_.push_back(stack);
  }
  restore();
}

Stack Inventory::inSlot(int slot) const {
  return slot >= 1 && slot <= std::ssize(stacks_) ? stacks_[slot - 1] : Stack{};
}

int Inventory::getspace(int objectId) const {
  const auto found = std::ranges::find(stacks_, objectId, &Stack::objectId);
  return found == stacks_.end() ? 0 : static_cast<int>(found - stacks_.begin()) + 1;
}

int Inventory::slotFor(int objectId) const {
  if (const int slot = getspace(objectId)) return slot;
  return std::ssize(stacks_) < itemcount ? static_cast<int>(stacks_.size()) + 1 : 0;
}

void Inventory::add(int objectId) {
  // A new stack starts at 0, so that the increment below serves new and held items alike.
  if (getspace(objectId) == 0) stacks_.push_back({objectId, 0});
  ++stacks_[getspace(objectId) - 1].count;
  restore();
}

void Inventory::rearrange1() {
  if (dumobj_ != 0) --stacks_[dumobj_ - 1].count;
  rearrange();
}

void Inventory::visiblefalse(int objectId) {
  const int slot = getspace(objectId);
  if (slot == 0) return;
  stacks_[slot - 1].count = 0;
  rearrange();
}

void Inventory::replace(int objectId, int by) {
  const int slot = getspace(objectId);
  // Also taken when the old item is not held: nothing is removed then, but the other is still
  // added.
  if (slot == 0 || getspace(by) != 0) {
    visiblefalse(objectId);
    return add(by);
  }
  stacks_[slot - 1] = {by, 1};
  // No other slot moves here, so a selection elsewhere stays valid.
  if (dumobj_ == slot) dumobj_ = 0;
  restore();
}

void Inventory::visibletrue(int objectId) {
  if (getspace(objectId) != 0) rearrange();
}

void Inventory::select(int slot) {
  dumobj_ = inSlot(slot).count > 0 ? slot : 0;
  onChange();
}

void Inventory::examine(int objectId) {
  examined_ = objectId;
  onChange();
}

void Inventory::rearrange() {
  dumobj_ = 0;
  std::erase_if(stacks_, [](Stack stack) { return stack.count == 0; });
  restore();
}

void Inventory::restore() {
  // Goes through all the slots, not just the filled ones, so that the record of a slot just
  // vacated is emptied too.
  for (int slot = 1; slot <= itemcount; ++slot) store_.set(numbered("inv", slot), toRecord(slot, inSlot(slot)));
  onChange();
}

}  // namespace runtime
