#pragma once

#include "engine/level_host.h"
#include "shell/level_select.h"
#include "shell/walkthrough_dialog.h"

namespace shell {

// Hosts one level. The level, its loading, the end test and the coin notice all belong to clips of this screen, so
// leaving the screen in any way ends them.
class GameScreen : public engine::LevelHost {
 public:
  GameScreen(Common& common, EarnPanel& earnPanel, LevelSelect& levelSelect, engine::LevelStarter starter);

  void enter();
  // Gone while no level is hosted.
  const engine::Clip& level() const { return mv_; }

  void coin_fun() override;
  void walkthrough_Func() override { walkthrough_.walkthrough_Func(); }

 private:
  void load();
  // The end test.
  void checkLastFrame();
  void prepareOptionsPanel();

  Common& common_;
  EarnPanel& earnPanel_;
  LevelSelect& levelSelect_;
  WalkthroughDialog walkthrough_;
  engine::LevelStarter starter_;
  engine::Clip mv_;  // The root of the loaded module.
};

}  // namespace shell
