#include "playing.h"

namespace {

constexpr int mostSteps = 300;
// Turned and scaled drawings come to a hair under their nominal size.
constexpr double leastSide = engine::smallestTapArea - 0.01;
constexpr double leastUncovered = engine::smallestTapArea * engine::smallestTapArea / 2;

}  // namespace

std::vector<int> levelNumbers() {
  std::vector<int> numbers;
  for (const auto& [number, table] : levels::tables()) numbers.push_back(number);
  return numbers;
}

INSTANTIATE_TEST_SUITE_P(, EveryLevel, testing::ValuesIn(levelNumbers()),
                         [](const auto& info) { return engine::levelModuleName(info.param); });

void reachLevelSelect(drive::Driver& driver) {
  driver.wait(6500);
  driver.tap("play_btnm");
}

void tapLevelCard(drive::Driver& driver, int level) {
  const auto reaches = [&](const std::string& path) {
    return engine::pointReaching(driver.game().stage().root(), path);
  };
  const std::string card = runtime::numbered("S", level);
  while (!reaches(card) && reaches("prevlevel")) driver.tap("prevlevel");
  while (!reaches(card)) driver.tap("nextlevel");
  driver.tap(card);
}

void auditTapAreas(drive::Driver& driver, std::set<std::string>& faults) {
  const runtime::Visit* visit = driver.visit();
  if (!visit || visit->gameMc["pauseBg"].visible() || !driver.game().stage().settled()) return;
  for (const engine::Target& target : engine::listTargets(visit->gameMc)) {
    const std::string name = visit->gameMc.label() + ": " + target.clip.path();
    if (std::min(target.box.w, target.box.h) < leastSide) faults.insert(name + " is too small");
    if (target.uncovered < leastUncovered) faults.insert(name + " is covered");
  }
}

void finishLevel(drive::Solver& solver, const std::function<void()>& afterStep) {
  for (int steps = 0; !solver.ended(); ++steps) {
    if (steps == mostSteps) throw std::runtime_error("the solution never ends");
    solver.step();
    if (!solver.ended()) afterStep();
  }
}

int countFromEnvironment(const char* name, int usual) {
  const char* value = std::getenv(name);
  return value ? std::stoi(value) : usual;
}
