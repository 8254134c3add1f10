/*
 * Finds a level's items by id and the scene behind a close-up by its label, and builds alias
 * tables for runs of pickups.
 */
#include "runtime/level.h"

namespace runtime {

const Item* Level::item(int id) const {
  const auto found = std::ranges::find(items, id, &Item::id);
  return found == items.end() ? nullptr : &*found;
}

std::string Level::backTarget(const std::string& label) const {
  for (const auto& [target, numbers] : closeUps) {
    if (std::ranges::any_of(numbers, [&](int number) { return label == numbered("zoom", number); })) return target;
  }
  return "";
}

// Item 7 for pickups 3 to 5 gives 3, 4 and 5 each mapped to 7.
std::map<int, int> pickupsGiving(int item, int first, int last) {
  std::map<int, int> aliases;
  for (int pickup = first; pickup <= last; ++pickup) aliases[pickup] = item;
  return aliases;
}

}  // namespace runtime
