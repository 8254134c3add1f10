/*
 * Draws the inventory into the slot clips and turns presses, hovering and page buttons into
 * selection, a name label and scrolling. After start has hooked onChange, a change to the
 * inventory comes back through show, so a press need not redraw anything itself. Page turns leave
 * the inventory alone and call show directly.
 */
#include "runtime/inventory_bar.h"

#include "runtime/visit.h"

namespace runtime {

using engine::Pointer;

namespace {

constexpr engine::Point parked{0, -220};
constexpr engine::Point labelOffset{-200, -50};

}  // namespace

void InventoryBar::start() {
  for (int number = 1; number <= Inventory::itemcount; ++number) {
    const engine::Clip each = slot(number);
    // Has to be noted before the first show, which moves the clips about.
    places_.push_back(each.position());
    onPress(each, [this, number] { downFun(number); });
    each.on(Pointer::Over, [this, number](const engine::PointerEvent& event) { zoomin(number, event.at); });
    each.on(Pointer::Out, [this] { visit_.gameMc["name_txt"].setVisible(false); });
  }
  // A step of 0 still plays the sound, but the page stays.
  onClick(visit_.gameMc["downbtn"], [this] { turnPage(hasNextPage() ? 1 : 0); });
  onClick(visit_.gameMc["upbtn"], [this] { turnPage(invcnt_ > 0 ? -1 : 0); });
  visit_.inventory.onChange = [this] { show(); };
  show();
}

engine::Clip InventoryBar::slot(int number) const {
  return visit_.gameMc["inv_mc"][numbered("pos", number)];
}

void InventoryBar::show() const {
  for (int number = 1; number <= Inventory::itemcount; ++number) showSlot(number);
  // A page button is lit, on its second frame, while it leads to more items.
  visit_.gameMc["downbtn"].gotoAndStop(hasNextPage() ? 2 : 1);
  visit_.gameMc["upbtn"].gotoAndStop(invcnt_ > 0 ? 2 : 1);
}

void InventoryBar::showSlot(int number) const {
  const Inventory& inventory = visit_.inventory;
  const Stack stack = inventory.inSlot(number);
  // While an item's view is open its slot is drawn as if empty, though the stack is still there.
  const Item* item = stack.objectId == inventory.examined() ? nullptr : visit_.level.item(stack.objectId);
  const engine::Clip clip = slot(number);
  // The frame is the item's id, and zoomin reads it back to find the name.
  clip.gotoAndStop(item ? item->id : 1);
  const bool showsCount = item && (item->counted || stack.count > 1);
  clip["txt"].setText(showsCount ? std::to_string(stack.count) : "");
  clip["badge"].gotoAndStop(showsCount ? 2 : 1);
  clip["b"].gotoAndStop(number == inventory.selectedSlot() ? 2 : 1);
  // On the second page, with one page scrolled, slot 5 gets place 0, where slot 1 was drawn, while
  // slot 4 gets -1 and is parked. Later slots move up by four places in the same way.
  const int place = number - 1 - invcnt_ * slotsPerPage;
  clip.setPosition(place < 0 ? parked : places_[place]);
}

bool InventoryBar::hasNextPage() const {
  // Slots have no gaps, so the first slot of the next page answers for all of it: slot 5 while on
  // the first page.
  return visit_.inventory.inSlot((invcnt_ + 1) * slotsPerPage + 1).count > 0;
}

void InventoryBar::turnPage(int step) {
  visit_.playsound("but1");
  invcnt_ += step;
  show();
}

void InventoryBar::downFun(int number) {
  Inventory& inventory = visit_.inventory;
  // A second press on the selected slot clears the selection; the lookup below then finds no item
  // and no view opens.
  inventory.select(number == inventory.selectedSlot() ? 0 : number);
  const Item* item = visit_.level.item(inventory.selected().objectId);
  if (!item) return;
  slot(number).bringToFront();
  if (!item->view.empty()) visit_.router.openView(*item);
}

void InventoryBar::zoomin(int number, engine::Point at) const {
  const Item* item = visit_.level.item(slot(number).frame());
  const engine::Clip label = visit_.gameMc["name_txt"];
  label["txt"].setText(item ? item->name : "");
  // The offset is added in stage coordinates, before they are converted to the game clip's own.
  label.setPosition(visit_.gameMc.fromStage({at.x + labelOffset.x, at.y + labelOffset.y}));
  label.setVisible(item != nullptr);
}

}  // namespace runtime
