/*
 * Plays a level from its written solution, one step at a time. A step names a scene, some taps and
 * the flag they should raise; the solver finds the first step whose flag is not up, travels to its
 * scene and makes the taps. Travel asks a WayFinder for one hotspot at a time and looks again
 * after each tap. Because progress is read from the game's flags, a solver can take over in the
 * middle of a level.
 */
#include "drive/solver.h"

#include "drive/way_finder.h"
#include "runtime/screens.h"

namespace drive {
namespace {

constexpr int mostMoves = 200;
constexpr long frameMs = 33;

// Runs part of a step, and points a failure at the solution's line that asked for it.
template <typename Part>
void playing(int level, int line, const Part& part) {
  try {
    part();
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(solution::sourceOf(level) + ":" + std::to_string(line) + ": " + error.what());
  }
}

// What closes each panel that can lie over a level, topmost first.
constexpr const char* panelButtons[] = {"desktop.close_bt",    "desktop.cancel_bt", "no_btn",
                                        "giftnotget.close_bt", "notsup.close_bt",   "purchasepanel.close_bt",
                                        "walkpanel.close_bt",  "closebt",           "pauseBg.btn"};

}  // namespace

// Returns the flag of the step it played, or the end flag if the level was over before one could
// start. Unless the pace is Hasty, a step that leaves its flag down is tried once more after
// leaving the scene and coming back, and a second failure throws.
std::string Solver::step(Pace pace) {
  if (ended()) throw std::runtime_error("no level is being played");
  const int level = visit().number;
  const auto steps = solution::read(solution::fileOf(driver_.installation().folder, level), solution::sourceOf(level));
  driver_.settle();
  closePanels();
  if (!ended() && scene() == "start") leaveTitle();
  if (ended()) return solution::endFlag;

  const solution::Step& next = *std::ranges::find_if_not(steps, [this](const auto& each) { return done(each); });
  playing(level, next.line, [&] { travelTo(next.scene); });
  playTaps(level, next, pace);
  if (done(next) || pace == Pace::Hasty) return next.flag;

  ++retries_;
  playing(level, next.line, [&] {
    stepOut();
    travelTo(next.scene);
  });
  playTaps(level, next, pace);
  playing(level, next.line, [&] {
    if (!done(next)) throw std::runtime_error("the step did not set " + next.flag);
  });
  return next.flag;
}

bool Solver::ended() const {
  return !driver_.visit() || scene() == "end";
}

runtime::Visit& Solver::visit() const {
  if (!driver_.visit()) throw std::runtime_error("the level has gone");
  return *driver_.visit();
}

bool Solver::done(const solution::Step& step) const {
  // A level that has ended counts as done, so leftover taps are dropped rather than tried on a
  // scene that is gone.
  return ended() || visit().flags.holds(step.flag);
}

bool Solver::tryTap(const std::string& path) {
  if (!driver_.tryTap(path)) return false;
  afterTap();
  return true;
}

void Solver::tap(const std::string& path) {
  if (!tryTap(path)) throw std::runtime_error("no tap reaches " + path + " in " + scene());
}

void Solver::closePanels() {
  // A button that is absent or covered is simply passed over. Going from the top down lets one
  // pass uncover and close the panels beneath.
  for (const char* button : panelButtons) tryTap(button);
}

void Solver::leaveTitle() {
  const auto [play, resume] = runtime::titleButtons(visit().level);
  // Resuming comes first, and a fresh start is the fallback.
  if (!tryTap(resume)) tap(play);
}

void Solver::travelTo(const std::string& goal) {
  if (ended()) return;
  // One finder serves the whole journey, so a hotspot ruled out below stays ruled out until the
  // goal is reached.
  WayFinder finder(visit().level, *visit().gameMc.module());
  for (int moves = 0; !ended() && scene() != goal; ++moves) {
    if (moves == mostMoves) throw std::runtime_error("the way to " + goal + " runs in circles");
    // A view has to be closed before anything else, unless it is itself the goal. A goal that is a
    // view is reached by selecting the item that opens it, not by walking.
    if (runtime::isView(scene())) {
      tap("closeBtn");
    } else if (runtime::isView(goal)) {
      const auto& items = visit().level.items;
      const auto shown = std::ranges::find(items, goal, &runtime::Item::view);
      if (shown == items.end()) throw std::runtime_error("no item opens " + goal);
      select(shown->id);
    } else if (const std::string hotspot = finder.firstTap(scene(), goal); hotspot.empty()) {
      throw std::runtime_error("no way leads from " + scene() + " to " + goal);
    } else if (!tryTap(hotspot)) {
      // The hotspot could not be tapped, so the next round asks for another way. This uses up a
      // move too.
      finder.ruleOut(scene(), hotspot);
    }
  }
}

void Solver::stepOut() {
  if (runtime::isView(scene())) return tap("closeBtn");
  // Takes the first way out that answers a tap, wherever it leads, since `travelTo` brings the
  // player back.
  for (const auto& [hotspot, leadsTo] : WayFinder(visit().level, *visit().gameMc.module()).waysOut(scene())) {
    if (tryTap(hotspot)) return;
  }
}

void Solver::select(int item) {
  const int slot = visit().inventory.getspace(item);
  if (slot == 0) throw std::runtime_error("item " + std::to_string(item) + " is not in the inventory");
  // Slots count from 1 and pages from 0. With five slots a page, say, slot 5 is on page 0 and slot
  // 6 on page 1.
  const int page = (slot - 1) / runtime::InventoryBar::slotsPerPage;
  for (int turns = page - visit().inventoryBar.page(); turns != 0; turns -= turns > 0 ? 1 : -1)
    tap(turns > 0 ? "downbtn" : "upbtn");
  // The name carries the slot's number in the whole inventory, not its place on the page.
  tap(runtime::numbered("pos", slot));
}

void Solver::playTaps(int level, const solution::Step& step, Pace pace) {
  for (const solution::Tap& each : step.taps) {
    if (done(step)) return;
    // Only the last tap of a hasty step hurries. It is told by its address, so `each` must remain
    // a reference.
    playing(level, each.line, [&] { playTap(each, pace == Pace::Hasty && &each == &step.taps.back()); });
  }
}

void Solver::playTap(const solution::Tap& each, bool hurries) {
  if (each.item != 0 && visit().inventory.selected().objectId != each.item) select(each.item);
  // The clip in front is tapped only if the wanted one cannot be reached already.
  if (!each.behind.empty() && !driver_.reaches(each.path)) {
    // Nothing may come between the glimpse and the take.
    if (!driver_.tapToShow(each.behind, each.path)) throw std::runtime_error("no tap reaches " + each.behind);
  }
  if (const auto at = hurries ? driver_.reaches(each.path) : std::nullopt) {
    // A bare click neither settles nor calls `afterTap`, so the caller gets control back while its
    // effects are still under way.
    driver_.click(*at);
  } else {
    tap(each.path);
  }
}

}  // namespace drive
