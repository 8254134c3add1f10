#pragma once

#include <array>
#include <limits>

#include "engine/services.h"
#include "engine/store.h"
#include "settings/settings.h"

namespace shell {

// The player's coins and what they have opened, bought and used up, as the store "room1" keeps it.
class Progress {
 public:
  struct Level {
    bool open = false;
    bool awarded = false;  // Has paid for its first completion.
    bool walkthroughBought = false;
  };

  struct ShareUse {
    bool usedToday = false;
    double day = std::numeric_limits<double>::quiet_NaN();  // Of the month.
  };

  explicit Progress(engine::Stores& stores);

  // What opening a level costs.
  static int checkCoinsOpen(int number);

  Level& level(int number) { return levels_.at(number - 1); }
  ShareUse& share(engine::ShareKind kind) { return shares_.at(static_cast<std::size_t>(kind)); }
  bool allLevelsOpen() const;
  // Pays for a level. False, and nothing paid, if the balance is short.
  bool earnBalance(int number);
  // Frees every share that was not used on this day of the month.
  void checkshare(int today);

  // Stores the balance.
  void storeobject();
  // Stores everything else.
  void storeobject1();

  int coinPoint = 100;  // The balance.
  int giftDay = 1;      // The day of the month on which the gift was last taken.
  bool alllevelCompleted = false;

 private:
  // Each calls `visit(key, field)` for its stored fields, so that reading and writing cannot disagree.
  void eachBalanceField(auto visit);
  void eachOtherField(auto visit);

  engine::Store& store_;
  std::array<Level, settings::levelCount> levels_{{{.open = true}}};
  std::array<ShareUse, 4> shares_;
  int index_ = 1;      // Stored with the balance; never changes.
  int mycoinvar_ = 0;  // 1 once a level has been bought.
};

}  // namespace shell
