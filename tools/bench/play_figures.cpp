/*
 * Plays the levels and prints how long loads, scene changes and animation frames take, how much
 * memory is resident, and how busy a still scene keeps the processor. For each level a solver
 * first plays without drawing while the driver writes its input to a string; that string is then
 * replayed in a Screen that draws, so the solver's own work stays out of the timings. The times of
 * all levels gather in one Times, while memory is noted per level.
 */
#include <sys/resource.h>
#include <unistd.h>

#include <ctime>
#include <fstream>
#include <sstream>
#include <thread>

#include "drive/routes.h"
#include "figures.h"

namespace bench {
namespace {

constexpr int enoughCoins = 1000;
constexpr long frameMs = 33;
constexpr double stillMs = 3000;

// The game with every picture drawn, as the window would draw it.
struct Screen {
  // The result says whether a picture was really drawn: `measure` drops events that drew nothing,
  // and the still scene must yield none.
  bool draw() {
    engine::Stage& stage = driver.game().stage();
    if (!stage.needsDrawing()) return false;
    renderer.draw(stage.draw());
    return true;
  }
  // What the window does while the player looks: makes ready the pictures one tap away.
  void look() {
    engine::Stage& stage = driver.game().stage();
    // Stops as soon as the game has work due within a frame, or the renderer reports nothing more
    // to prepare.
    while (stage.msUntilWork() > frameMs && renderer.prepare(stage.drawForeseen())) {
    }
  }
  // Changes whenever another screen or scene is shown.
  std::string scene() { return driver.game().screen() + (driver.visit() ? driver.visit()->gameMc.label() : ""); }

  // Modules are not remembered, so a timed load includes reading the module. The driver stands
  // before the renderer because the renderer's font comes from it.
  drive::Driver driver{{.remembersModules = false}};
  platform::Renderer renderer{driver.installation().font(), 1280, 768};
};

struct Times {
  std::vector<double> loads, scenes, frames;
};

// What the kernel counts as resident now, in MiB.
double residentMiB() {
  std::ifstream statm("/proc/self/statm");
  double pages = 0;
  // The first field is the total size and the second the resident pages; the second read
  // overwrites the first. 25600 pages of 4096 bytes make 100 MiB.
  statm >> pages >> pages;
  return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

// Resident memory on level select before a level, at its highest in it, and on level select after it.
struct LevelMemory {
  double before = 0, peak = 0, after = 0;
};

// The input that plays a level from the loading bar to its end.
std::string recordPlay(int level) {
  std::ostringstream recording;
  drive::Driver driver({.recording = &recording});
  drive::Solver solver(driver);
  restartWithCoins(driver, enoughCoins);
  reachLevelSelect(driver);
  tapLevelCard(driver, level);
  finishLevel(solver);
  return recording.str();
}

// Files one event with its drawing under loads, scenes or frames. An event that brings a level
// into being is a load, whatever else it changes. Preparing the next pictures comes after the
// clock has stopped, so it is not counted.
void measure(Screen& screen, Times& times, const engine::Action& event) {
  const std::string before = screen.scene();
  const bool hadLevel = screen.driver.visit();
  bool drew = false;
  const double ms = millisecondsFor([&] {
    event();
    drew = screen.draw();
  });
  if (!hadLevel && screen.driver.visit()) return times.loads.push_back(ms);
  if (drew) (screen.scene() == before ? times.frames : times.scenes).push_back(ms);
  screen.look();
}

// A peak of zero means that the level has not begun, so readings outside it go to `before`; later
// ones go to `after`. Repeated readings overwrite, which leaves the last of each.
void noteMemory(Screen& screen, LevelMemory& memory) {
  const double resident = residentMiB();
  if (screen.driver.visit()) {
    memory.peak = std::max(memory.peak, resident);
  } else {
    (memory.peak == 0 ? memory.before : memory.after) = resident;
  }
}

LevelMemory replay(const std::string& recording, Times& times) {
  Screen screen;
  LevelMemory memory;
  restartWithCoins(screen.driver, enoughCoins);
  screen.draw();
  std::istringstream input(recording);
  // The recording opens with the restart from `recordPlay`. Neither branch acts on that word, as
  // this driver has already been restarted with its coins.
  for (std::string command; input >> command; noteMemory(screen, memory)) {
    if (engine::Point at; command == "click" && input >> at.x >> at.y)
      measure(screen, times, [&] { screen.driver.click(at); });
    long ms = 0;
    if (command == "wait") input >> ms;
    // A long wait is cut into frames so that each is timed by itself: 100 ms becomes 33, 33, 33
    // and 1.
    for (; ms > 0; ms -= frameMs) measure(screen, times, [&] { screen.driver.wait(std::min(ms, frameMs)); });
  }
  // While a level is loaded its label is appended, so the bare screen name shows that the level
  // has been left.
  if (screen.scene() != "level") throw std::runtime_error("the replay did not finish its level");
  return memory;
}

// Needs at least one sample. The index rounds down: of 200 samples the 99th percentile is at 199 *
// 99 / 100 = 197, and percent 100 gives the largest.
double percentile(std::vector<double> samples, int percent) {
  std::ranges::sort(samples);
  return samples[(samples.size() - 1) * percent / 100];
}

// Runs a still room on the real clock, sleeping whenever the game allows it.
double percentOfCoreWhenStill() {
  Screen screen;
  reachLevelSelect(screen.driver);
  tapLevelCard(screen.driver, 1);
  drive::Solver(screen.driver).step();
  screen.draw();
  app::Game& game = screen.driver.game();
  const std::clock_t start = std::clock();
  for (double passed = 0; passed < stillMs;) {
    // At least 1 ms, so that the loop cannot spin without sleeping.
    const double ms = std::clamp(game.msUntilWork(), 1.0, stillMs);
    std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(ms));
    game.advance(ms);
    passed += ms;
    if (screen.draw()) throw std::runtime_error("a still scene was drawn again");
  }
  // std::clock counts processor time, not time passed: 30 ms of work in the 3000 ms give 1
  // percent.
  return 100 * (1000.0 * (std::clock() - start) / CLOCKS_PER_SEC) / stillMs;
}

}  // namespace

void printPlayFigures() {
  print("start to first frame", millisecondsFor([] { Screen().draw(); }), 200, "ms");
  Times times;
  std::vector<std::pair<int, LevelMemory>> memories;
  for (int level : drive::levelNumbers()) memories.emplace_back(level, replay(recordPlay(level), times));
  print("module load to the level's title drawn, slowest", percentile(times.loads, 100), 100, "ms");
  print("tap to the next scene drawn, 99th percentile", percentile(times.scenes, 99), 20, "ms");
  print("frame during an animation, 99th percentile", percentile(times.frames, 99), 16, "ms");
  print("processor use on a still scene", percentOfCoreWhenStill(), 1, "%");
  for (const auto& [level, memory] : memories) {
    const std::string name = "level " + std::to_string(level);
    print("resident memory in " + name + ", highest", memory.peak, 100, "MiB");
    // Measured against level select before the first level, so whatever earlier levels left behind
    // counts too.
    print("resident memory after leaving " + name + ", over the first title", memory.after - memories[0].second.before,
          8, "MiB");
  }
  rusage usage;
  getrusage(RUSAGE_SELF, &usage);
  // Linux reports this in KiB. It covers the whole process, the recording runs included.
  print("peak resident memory", usage.ru_maxrss / 1024.0, 100, "MiB");
}

}  // namespace bench
