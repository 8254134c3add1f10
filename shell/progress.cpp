/*
 * Keeps the player's state in memory and mirrors it in a store of keys and values. Two visiting
 * methods pair each key with its field: the constructor runs them with Reader, and the store
 * methods run them with Writer. The balance and the other fields are stored apart, so a change to
 * both needs both store calls.
 */
#include "shell/progress.h"

#include <algorithm>
#include <cmath>

namespace shell {
namespace {

constexpr std::array<int, settings::levelCount> prices{0,   120, 130, 140, 150, 170, 180, 190, 200, 220, 230,
                                                       240, 260, 270, 280, 290, 310, 320, 330, 340, 360, 370};

// By ShareKind: the key of its used-today flag, and of its day. Saves depend on this spelling.
constexpr std::pair<const char*, const char*> shareKeys[] = {{"isFacebookAvaiable", "lastFbShare"},
                                                             {"isFacebookAvaiable1", "lastFbInvite"},
                                                             {"isTwitterAvaiable", "lastTwShare"},
                                                             {"commanShare", "lastcommanShare"}};

struct Reader {
  const engine::Store& store;

  template <typename T>
  void operator()(const std::string& key, T& field) const {
    // An absent key leaves the field at its default, so level 1 is open for a new player.
    field = store.get<T>(key).value_or(field);
  }
  // What would not fit, with room for earnings, reads as absent.
  void operator()(const std::string& key, int& field) const {
    const double stored = store.get<double>(key).value_or(field);
    // A stored NaN fails this comparison too and leaves the field alone. A fraction is cut off:
    // 12.7 reads as 12.
    if (std::abs(stored) < 1e9) field = static_cast<int>(stored);
  }
};

struct Writer {
  engine::Store& store;

  void operator()(const std::string& key, auto field) const { store.set(key, field); }
  // Integers are stored as doubles, the type that Reader asks for; bools take the template above.
  void operator()(const std::string& key, int field) const { store.set(key, static_cast<double>(field)); }
};

}  // namespace

void Progress::eachBalanceField(auto visit) {
  visit("Index", index_);
  visit("mycoinvar", mycoinvar_);
  visit("coinPoint", coinPoint);
}

void Progress::eachOtherField(auto visit) {
  visit("giftDay", giftDay);
  visit("alllevelCompleted", alllevelCompleted);
  for (std::size_t kind = 0; kind < shares_.size(); ++kind) {
    visit(shareKeys[kind].first, shares_[kind].usedToday);
    visit(shareKeys[kind].second, shares_[kind].day);
  }
  for (int number = 1; number <= settings::levelCount; ++number) {
    visit("levelopen_" + std::to_string(number), level(number).open);
    visit("levelCompletedPoints_" + std::to_string(number), level(number).awarded);
    visit("Walkthrough_" + std::to_string(number), level(number).walkthroughBought);
  }
}

Progress::Progress(engine::Stores& stores) : store_(stores.open({"shell", "room1"})) {
  eachBalanceField(Reader{store_});
  eachOtherField(Reader{store_});
}

int Progress::checkCoinsOpen(int number) {
  // Level numbers start at 1, so level 2 reads the second price, 120. A number outside the table
  // throws.
  return prices.at(number - 1);
}

bool Progress::allLevelsOpen() const {
  return std::ranges::all_of(levels_, &Level::open);
}

bool Progress::earnBalance(int number) {
  // An exact balance is enough. Setting and storing the open flag is left to the caller.
  if (coinPoint < checkCoinsOpen(number)) return false;
  coinPoint -= checkCoinsOpen(number);
  mycoinvar_ = 1;
  storeobject();
  return true;
}

void Progress::checkshare(int today) {
  // A share with no stored day holds NaN, which equals no day, so its flag is cleared.
  for (ShareUse& use : shares_) use.usedToday = use.usedToday && use.day == today;
  storeobject1();
}

void Progress::storeobject() {
  eachBalanceField(Writer{store_});
}

void Progress::storeobject1() {
  eachOtherField(Writer{store_});
}

}  // namespace shell
