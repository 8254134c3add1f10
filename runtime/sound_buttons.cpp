/*
 * Runs the bar's pause and mute buttons, which share one picture: mutebtn is on frame 2 while the
 * game is paused or muted.
 */
#include "runtime/sound_buttons.h"

#include "runtime/visit.h"

namespace runtime {

void SoundButtons::start() {
  const engine::Clip& gameMc = visit_.gameMc;
  onClick(gameMc["mutebtn"], [this] { mute_fun(); });
  onClick(gameMc["pausebtn"], [this] { pause_fun(); });
  onClick(gameMc["pauseBg.btn"], [this] { pause_fun(); });
}

void SoundButtons::pause_fun() {
  visit_.playsound("but1");
  const engine::Clip panel = visit_.gameMc["pauseBg"];
  const bool pausing = !panel.visible();
  panel.setVisible(pausing);
  // Resuming a muted game leaves the button on 2, since pausesound_ outlasts the pause.
  visit_.gameMc["mutebtn"].gotoAndStop(pausing || pausesound_ ? 2 : 1);
  if (pausing) visit_.machine.audio.stopAll();
}

void SoundButtons::mute_fun() {
  visit_.playsound("but1");
  pausesound_ = !pausesound_;
  visit_.gameMc["mutebtn"].gotoAndStop(pausesound_ ? 2 : 1);
  if (pausesound_ && visit_.level.muteStopsSounds) visit_.machine.audio.stopAll();
}

}  // namespace runtime
