#pragma once

#include "engine/buttons.h"
#include "engine/machine.h"
#include "shell/adverts.h"
#include "shell/music.h"
#include "shell/progress.h"

namespace shell {

// What all screens share for the whole run.
struct Common {
  Common(engine::Clip main, engine::Machine machine, engine::AdvertService& advertService);

  // Shows the balance wherever the screen has a text for it, and stores it.
  void Updatefun();
  void addCoins(int coins);
  // Shows the balance on a screen that has just been entered; once everything is open there is none to show.
  void showBalance();
  void log(std::string_view line) const { machine.system.log(line); }

  const engine::Clip main;  // Its frames are the screens.
  const engine::Machine machine;
  const int today;  // The day of the month when the game started.
  Progress progress;
  Music music;
  Adverts adverts;
  int lev = 1;  // The level last tapped on the strip.
};

}  // namespace shell
