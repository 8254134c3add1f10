#include "platform/damage.h"

namespace platform {
namespace {

void add(Damage& damage, PixelBox box) {
  const auto overlaps = [&](const PixelBox& other) { return !other.intersected(box).empty(); };
  for (auto met = std::ranges::find_if(damage, overlaps); met != damage.end();
       met = std::ranges::find_if(damage, overlaps)) {
    box = box.united(*met);
    damage.erase(met);
  }
  damage.push_back(box);
}

}  // namespace

// Pieces that both lists hold in the same order change nothing; every other piece damages its box.
Damage damageBetween(const std::vector<Piece>& before, const std::vector<Piece>& after) {
  Damage damage;
  auto unmatched = before.begin();
  for (const Piece& piece : after) {
    const auto match = std::find(unmatched, before.end(), piece);
    if (match == before.end()) {
      add(damage, piece.box);
      continue;
    }
    for (; unmatched != match; ++unmatched) add(damage, unmatched->box);
    ++unmatched;
  }
  for (; unmatched != before.end(); ++unmatched) add(damage, unmatched->box);
  return damage;
}

}  // namespace platform
