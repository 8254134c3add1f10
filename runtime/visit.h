#pragma once

#include <memory>

#include "engine/level_host.h"
#include "engine/machine.h"
#include "runtime/flags.h"
#include "runtime/input_lock.h"
#include "runtime/inventory.h"
#include "runtime/inventory_bar.h"
#include "runtime/level.h"
#include "runtime/pickups.h"
#include "runtime/router.h"
#include "runtime/sound_buttons.h"

namespace runtime {

struct Lock;

// All that lives from loading a level to unloading it. The module's root owns it, and takes it along when it goes.
class Visit {
 public:
  static std::shared_ptr<Visit> start(Level level, int number, const engine::Clip& root, engine::Machine machine,
                                      engine::LevelHost* theParent);

  Visit(Level level, int number, const engine::Clip& root, engine::Machine machine, engine::LevelHost* theParent);
  Visit(const Visit&) = delete;

  // Plays a cue; "" is none.
  void playsound(const std::string& cue) const;
  // Ends the level.
  void removel() const;

  const Level level;
  const int number;
  const engine::Clip gameMc;
  const engine::Machine machine;
  engine::LevelHost* const theParent;  // The shell; null when the level runs alone.

  Flags flags;
  Inventory inventory;
  InputLock input{gameMc};
  InventoryBar inventoryBar{*this};
  Pickups pickups{*this};
  Router router{*this};
  SoundButtons soundButtons{*this};

  // A label-bound level answers only to the lock, and to the click-open clip, that was armed last.
  std::shared_ptr<Lock> lockRecord;
  engine::Action clickOpenRecord;

 private:
  bool shows(const engine::Layer& layer) const;
};

// Plays a fade or a flash from its second frame to its last.
void playOnce(const engine::Clip& clip);
// Plays a clip once round, from its second frame back to its first, where it stops.
void playRound(const engine::Clip& clip);

}  // namespace runtime
