/*
 * Strings driver taps and solver steps together into the usual journeys: starting with coins,
 * reaching level select, opening a level, leaving it or playing it out. They build on one another,
 * so each expects the screen on which the one before it ends.
 */
#include "drive/routes.h"

namespace drive {
namespace {

constexpr long loadingMs = 6500;
constexpr int mostSteps = 300;

}  // namespace

std::vector<int> levelNumbers() {
  std::vector<int> numbers;
  for (const auto& [number, table] : levels::tables()) numbers.push_back(number);
  return numbers;
}

void restartWithCoins(Driver& driver, int coins) {
  shell::Progress progress(driver.stores());
  progress.coinPoint = coins;
  progress.storeobject();
  // Committed before the restart, because the new game knows only what the saves hold.
  driver.stores().commit();
  driver.restart();
}

void reachLevelSelect(Driver& driver) {
  driver.wait(loadingMs);
  driver.tap("play_btnm");
}

void tapLevelCard(Driver& driver, int level) {
  // Pages back until the card shows or no earlier page is left, then forward. If the card is on no
  // page, the tap on "nextlevel" finally throws.
  const std::string card = runtime::numbered("S", level);
  while (!driver.reaches(card) && driver.reaches("prevlevel")) driver.tap("prevlevel");
  while (!driver.reaches(card)) driver.tap("nextlevel");
  driver.tap(card);
}

void leaveLevel(Driver& driver) {
  driver.tap("Menu_bt");
  driver.tap("levelSelect");
}

void finishLevel(Solver& solver, const std::function<void()>& afterStep) {
  for (int steps = 0; !solver.ended(); ++steps) {
    // Checked before playing, so exactly 300 steps may run.
    if (steps == mostSteps) throw std::runtime_error("the solution never ends");
    solver.step();
    if (!solver.ended()) afterStep();
  }
}

}  // namespace drive
