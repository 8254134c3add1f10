#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/draw_list.h"
#include "platform/folders.h"

namespace platform {

struct Input {
  enum class Kind { Move, Press, Release, Leave, Back, Activate, Deactivate, Close };

  Kind kind;
  engine::Point at;  // On the stage.
};

// The game's window, with the stage stretched over it.
class Window {
 public:
  // Throws, with a line for the player, if there is no display.
  Window(const char* title, const Installation& installation);
  ~Window();

  // Sleeps until something happens to the window, but no longer than `ms`.
  void wait(double ms);
  // None when all that has happened is handled.
  std::optional<Input> nextInput();

  // True when the window has lost its picture, however still the stage is.
  bool needsDrawing() const;
  void show(const engine::DrawList& list);
  // Makes ready one more picture of what may be shown next; false when there is nothing left to do.
  bool prepare(const engine::DrawList& foreseen);
  void showHandCursor(bool hand);
  // From one picture of the display to the next.
  double refreshMs() const;

 private:
  struct State;

  std::unique_ptr<State> state_;
};

// Tells the player why the game has to stop, in a box of the desktop's own, and waits until it is closed. Does
// nothing where there is no display.
void showFatalError(const std::string& title, const std::string& reason);

}  // namespace platform
