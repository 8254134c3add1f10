/*
 * Builds the platform services, hands them to the game as one machine and runs the loop that
 * drives it. Each round waits for input or for the next due moment, advances the game by the time
 * that passed, feeds it the queued input and then shows the stage. An exception that reaches main
 * ends the run with an error box and exit code 1.
 */
#include <algorithm>
#include <cctype>
#include <chrono>
#include <iostream>

#include "app/game.h"
#include "levels/catalog.h"
#include "platform/archive_loader.h"
#include "platform/desktop_system.h"
#include "platform/heap.h"
#include "platform/mixer_audio.h"
#include "platform/sqlite_save_file.h"
#include "platform/window.h"
#include "settings/settings.h"

namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

// After a longer stall the game goes on from where it was, rather than racing to catch up.
constexpr double longestStallMs = 100;

void feed(app::Game& game, const platform::Input& input, engine::System& system) {
  using enum platform::Input::Kind;
  switch (input.kind) {
    case Move:
      return game.hover(input.at);
    case Press:
      return game.press(input.at);
    case Release:
      return game.release(input.at);
    case Leave:
      return game.hover(std::nullopt);
    case Back:
      return game.back();
    case Activate:
    case Deactivate:
      return game.setForeground(input.kind == Activate);
    case Close:
      return system.exit();
  }
}

void show(app::Game& game, platform::Window& window) {
  engine::Stage& stage = game.stage();
  if (stage.needsDrawing() || window.needsDrawing()) window.show(stage.draw());
  window.showHandCursor(stage.pointer().overHandCursor());
}

void play(app::Game& game, platform::Window& window, platform::DesktopSystem& system) {
  auto advanced = Clock::now();
  // Work keeps to one round for each picture of the display, but input is taken the moment it comes.
  double planned = std::max(game.msUntilWork(), window.refreshMs());
  bool preparing = false;
  while (!system.exited()) {
    // The time already spent since the last advance counts towards the wait: with 16 ms planned
    // and 5 ms used for drawing, 11 remain.
    window.wait(preparing ? 0 : planned - Milliseconds(Clock::now() - advanced).count());

    const auto before = std::exchange(advanced, Clock::now());
    // A long planned wait is no stall, so the limit is added to it: with 500 ms planned, a gap of
    // 2000 ms advances the game by 600.
    game.advance(std::min(Milliseconds(advanced - before).count(), planned + longestStallMs));
    while (const auto input = window.nextInput()) feed(game, *input, system);
    show(game, window);
    planned = std::max(game.msUntilWork(), window.refreshMs());
    // While the player looks, the pictures one tap away are made ready, one at a time.
    preparing = planned > window.refreshMs() && window.prepare(game.stage().drawForeseen());
  }
}

}  // namespace

int main() try {
  platform::tuneHeapForPictures();
  const auto installation = platform::Installation::besideExecutable();
  platform::Window window(settings::gameTitle, installation);
  platform::DesktopSystem system(installation.folder);
  platform::SqliteSaveFile saves(platform::userDataFolder(), system);
  engine::Stores stores(saves);
  platform::MixerAudio audio(system);
  platform::ArchiveLoader modules(installation.modules(), system);
  const engine::Machine machine{stores, audio, modules, system};

  // Declared last and so destroyed first, while the services handed to it still exist.
  app::Game game(machine, levels::starter(machine));
  show(game, window);
  audio.openDevice();
  play(game, window, system);
} catch (const std::exception& error) {
  std::cerr << settings::gameTitle << ": " << error.what() << '\n';
  // The added full stop also guarantees a first character for `front()` when the message is empty.
  std::string reason = error.what() + std::string(".");
  reason.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(reason.front())));
  platform::showFatalError(std::string(settings::gameTitle) + " has to stop", reason);
  return 1;
}
