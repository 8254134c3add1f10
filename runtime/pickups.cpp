/*
 * Takes an item from the scene into the inventory in two steps. clickFunction hides the clip,
 * remembers its flag and starts the flight of `tweenMc`; subtakeinv, called by the tween, sets the
 * flag and changes the inventory. Between the two, the flag lives only in `flying_`, which taken
 * also checks.
 */
#include "runtime/pickups.h"

#include "runtime/visit.h"

namespace runtime {
namespace {

constexpr double flightSeconds = 0.5;
constexpr std::string_view pickupWord = "object";

}  // namespace

void Pickups::clickFunction(const engine::Clip& clip, int objectId, const std::string& flag, engine::Point pointer,
                            int replaces) {
  const Inventory& inventory = visit_.inventory;
  const int slot = inventory.getspace(replaces) != 0 ? inventory.getspace(replaces) : inventory.slotFor(objectId);
  if (slot == 0 || taken(flag)) return;
  clip.setVisible(false);
  flying_ = flag;
  visit_.input.setFlying(true);

  const engine::Clip& gameMc = visit_.gameMc;
  const engine::Clip sprite = gameMc["tweenMc"];
  sprite.gotoAndStop(objectId);
  sprite.setPosition(gameMc.fromStage(pointer));
  sprite.setVisible(true);
  sprite.tweenTo(gameMc.fromStage(visit_.inventoryBar.slot(slot).toStage({})), flightSeconds,
                 [this, objectId, replaces] { subtakeinv(objectId, replaces); });
}

bool Pickups::taken(const std::string& flag) const {
  return flag == flying_ || visit_.flags.holds(flag);
}

void Pickups::subtakeinv(int objectId, int replaces) {
  visit_.input.setFlying(false);
  visit_.gameMc["tweenMc"].setVisible(false);
  // The exchange empties `flying_` as it hands the flag over, so from here on the stored flag
  // alone marks the item as taken.
  visit_.flags.set(std::exchange(flying_, ""));
  replaces == 0 ? visit_.inventory.add(objectId) : visit_.inventory.replace(replaces, objectId);
  // Comes last, when flag and inventory agree.
  visit_.flags.markSaved();
}

std::string flagOfPickup(const std::string& name) {
  return name.find(pickupWord) == name.npos ? "" : numbered("obj_taken", numberOfPickup(name));
}

int numberOfPickup(const std::string& name) {
  // For `object12` the number is read after the six characters of `object`, giving 12 and the flag
  // `obj_taken12`.
  return numberIn(name, pickupWord.size());
}

}  // namespace runtime
