/*
 * Runs the game by commands on a simulated clock, and can write those commands down for an exact
 * replay. Everything that dies with the game sits in Run, which `restart` throws away and builds
 * anew, while the saves, loaded modules and flags ever seen stay in the Driver. Taps look up a
 * point by the end of a clip's path, click there and let the clock run. Both waiting and settling
 * go through `runToNextFrame`, and settling is recorded as a plain wait of the time it took.
 */
#include "drive/driver.h"

#include <array>
#include <charconv>
#include <stdexcept>

#include "platform/sqlite_save_file.h"

namespace drive {
namespace {

constexpr long longestSettlingMs = 20'000;
constexpr int shotWidth = 1200;
constexpr int shotHeight = 720;

// The shortest text that reads back as the very same number.
std::string exactText(double number) {
  // Fixed notation can be long: the largest double has 309 digits before the point, and the
  // smallest need over 300 decimals.
  std::array<char, 400> text;
  return {text.data(), std::to_chars(text.begin(), text.end(), number, std::chars_format::fixed).ptr};
}

}  // namespace

// All that a kill takes away.
struct Driver::Run {
  explicit Run(Driver& driver)
      : saves(driver.options_.saves, driver.system_),
        machine{stores, driver.audio_, driver.modules_, driver.system_},
        game(machine, driver.options_.rules(machine, [&driver](const auto& visit) { driver.watch(visit); }),
             driver.options_.level) {}

  // The order of these members matters: the stores are built on the saves, the machine on the
  // stores and the game on the machine, and destruction runs the other way.
  platform::SqliteSaveFile saves;
  engine::Stores stores{saves};
  engine::Machine machine;
  app::Game game;
  long clockMs = 0;
};

Driver::Driver(Options options)
    : options_(std::move(options)), system_(options_.console), modules_(options_.installation.modules(), system_) {
  modules_.remembers = options_.remembersModules;
  // Kept in a member so that the folder outlasts a restart.
  if (options_.saves.empty()) options_.saves = temporarySaves_.emplace().path();
  // Comes last, because Run's constructor reads the options and the other members.
  run_ = std::make_unique<Run>(*this);
}

// Defined here because Run is incomplete in the header, where unique_ptr could not delete it.
Driver::~Driver() = default;

void Driver::click(engine::Point at) {
  requireRunning();
  record("click", {at.x, at.y});
  game().press(at);
  // The press alone may have made the game exit, and then there is nothing to release on.
  if (!system_.exited) game().release(at);
}

void Driver::hover(engine::Point at) {
  requireRunning();
  record("hover", {at.x, at.y});
  game().hover(at);
}

void Driver::back() {
  requireRunning();
  record("back");
  game().back();
}

void Driver::wait(long ms) {
  requireRunning();
  record("wait", {static_cast<double>(ms)});
  while (ms > 0) ms -= runToNextFrame(ms);
}

void Driver::settle() {
  if (system_.exited) return;
  long waited = 0;
  // At least one frame runs before the stage is asked, so what a click has just set going gets its
  // chance to start.
  do {
    waited += runToNextFrame(longestSettlingMs - waited);
  } while (waited < longestSettlingMs && !game().stage().settled());
  record("wait", {static_cast<double>(waited)});
}

std::optional<engine::Point> Driver::reaches(std::string_view pathEnd) {
  return engine::pointReaching(game().stage().root(), pathEnd);
}

std::optional<engine::Rect> Driver::boxOf(std::string_view pathEnd) {
  // The dot on both sides makes the match start at a whole name: "bt" finds "menu.bt" but not
  // "menu.close_bt".
  const std::string ending = "." + std::string(pathEnd);
  for (const engine::Target& target : engine::listTargets(game().stage().root()))
    if (("." + target.clip.path()).ends_with(ending)) return target.box;
  return {};
}

bool Driver::tryTap(std::string_view pathEnd) {
  const auto at = reaches(pathEnd);
  if (!at) return false;
  click(*at);
  settle();
  return true;
}

// True says that the click was made, not that `shown` came into sight.
bool Driver::tapToShow(std::string_view pathEnd, std::string_view shown) {
  const auto at = reaches(pathEnd);
  if (!at) return false;
  click(*at);
  long waited = 0;
  std::optional<engine::Rect> seen;
  // A player taps what shows once it stands still, not on the frame where it first comes into sight.
  do {
    waited += runToNextFrame(longestSettlingMs - waited);
    const std::optional<engine::Rect> now = reaches(shown) ? boxOf(shown) : std::nullopt;
    // The same box on two successive frames counts as standing still. A frame on which `shown`
    // cannot be reached clears `seen`, and the comparison starts over.
    if (now && now == seen) break;
    seen = now;
  } while (waited < longestSettlingMs && !game().stage().settled());
  record("wait", {static_cast<double>(waited)});
  return true;
}

void Driver::tap(std::string_view pathEnd) {
  if (!tryTap(pathEnd)) throw std::runtime_error("no tap reaches " + std::string(pathEnd));
}

void Driver::restart() {
  record("restart");
  // The old game goes before the new one opens the same saves. If the new one fails to start,
  // `run_` stays null and `run` reports it.
  run_.reset();
  system_.exited = false;
  run_ = std::make_unique<Run>(*this);
}

void Driver::shot(const std::filesystem::path& file) {
  if (!renderer_) renderer_.emplace(options_.installation.font(), shotWidth, shotHeight);
  renderer_->draw(game().stage().draw());
  if (!renderer_->savePng(file)) throw std::runtime_error("cannot write " + file.string());
}

std::vector<engine::Target> Driver::targets() {
  std::vector<engine::Target> targets = engine::listTargets(game().stage().root());
  // Callers may therefore dereference `at` without asking.
  std::erase_if(targets, [](const engine::Target& target) { return !target.at; });
  return targets;
}

app::Game& Driver::game() {
  return run().game;
}

engine::Stores& Driver::stores() {
  return run().stores;
}

Driver::Run& Driver::run() {
  if (!run_) throw std::runtime_error("the game did not start again");
  return *run_;
}

void Driver::watch(const std::shared_ptr<runtime::Visit>& visit) {
  visit_ = visit;
  // Copies the raised flags at each notice, so one that is lowered later stays in `ever_`. The
  // capture refers into the visit's own flags; holding the shared pointer instead would keep the
  // visit alive.
  visit->flags.watch([this, &raised = visit->flags.raised()] { ever_.insert(raised.begin(), raised.end()); });
}

void Driver::requireRunning() {
  if (system_.exited) throw std::runtime_error("the game has exited");
}

// The clock stops at the same whole milliseconds whether it is waiting or settling, which makes a replay exact.
long Driver::runToNextFrame(long mostMs) {
  constexpr long rate = engine::framesPerSecond;
  long& clock = run().clockMs;
  const long nextFrame = clock * rate / 1000 + 1;
  // Rounds up, so the clock never stops just short of a frame. At 30 frames a second the stops
  // would be 34, 67 and 100 ms. A wait cut short by `mostMs` still meets the same stops later, as
  // they follow from the clock alone.
  const long ms = std::min(mostMs, (nextFrame * 1000 + rate - 1) / rate - clock);
  clock += ms;
  game().advance(static_cast<double>(ms));
  return ms;
}

// Flushes after each line, so a recording is complete up to the last command even if the process
// dies.
void Driver::record(std::string_view command, std::initializer_list<double> numbers) const {
  if (!options_.recording) return;
  *options_.recording << command;
  for (const double number : numbers) *options_.recording << ' ' << exactText(number);
  *options_.recording << std::endl;
}

}  // namespace drive
