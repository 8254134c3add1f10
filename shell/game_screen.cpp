/*
 * Runs one level from entry to its end. enter() readies the panels and buttons, leaves the loading
 * to a timer and sets the end test to watch. load() attaches the module and hands it to the
 * starter with this screen as its host, through which the level can ask for coins or the
 * walkthrough. Once the level's label reads "end", control passes to the level cards or to the
 * finale.
 */
#include "shell/game_screen.h"

namespace shell {
namespace {

constexpr int puzzleReward = 10;
constexpr double noticeShownY = 25;
constexpr double noticeHiddenY = -70;
constexpr double noticeShownMs = 3000;

}  // namespace

GameScreen::GameScreen(Common& common, EarnPanel& earnPanel, LevelSelect& levelSelect, engine::LevelStarter starter)
    : common_(common),
      earnPanel_(earnPanel),
      levelSelect_(levelSelect),
      walkthrough_(common, earnPanel),
      starter_(std::move(starter)) {}

void GameScreen::enter() {
  const engine::Clip& main = common_.main;
  common_.adverts.startInterstitials();
  common_.showBalance();
  common_.music.restart();
  earnPanel_.prepare();
  walkthrough_.hide();
  prepareOptionsPanel();
  onPress(main["walk_btn"], [this] { walkthrough_Func(); });
  // The zero delay takes the load out of enter(), so the rest of the screen is set up first.
  main["mc"].after(0, [this] { load(); });
  main["mc"].watch([this] { checkLastFrame(); });
}

void GameScreen::coin_fun() {
  const engine::Clip notice = common_.main["puzzleearnIns"];
  const double x = notice.position().x;
  notice.tweenTo({x, noticeShownY}, 0.2, [notice, x] {
    notice.after(noticeShownMs, [notice, x] { notice.tweenTo({x, noticeHiddenY}, 0.5); });
  });
  common_.addCoins(puzzleReward);
}

void GameScreen::load() {
  const std::string name = engine::levelModuleName(common_.lev);
  if (const auto module = common_.machine.modules.load(name)) {
    mv_ = common_.main["mc"].attach(module, name);
    // A starter that refuses the level counts as a failed load: the attached clip is removed again
    // and the error text is set.
    if (starter_(common_.lev, mv_, this)) return common_.main["LoaderAnim"].setVisible(false);
    mv_.remove();
  }
  common_.log("In IO ErrorEvent Handler");
  common_.main["LoaderAnim.load_error"].setText("This level could not be loaded.");
}

void GameScreen::checkLastFrame() {
  const engine::Clip gameMc = mv_["gameMc"];
  // The label is read from the child gameMc if the module has one, and otherwise from the module's
  // root.
  if ((gameMc ? gameMc : mv_).label() != "end") return;
  Progress& progress = common_.progress;
  // Once all levels are open, the end of any level leads to the finale, without the completion
  // award.
  if (!progress.allLevelsOpen()) {
    // leveCompleteAction() plays a clip of the level screen, so the screen is changed first.
    common_.main.gotoAndStop("level");
    return levelSelect_.leveCompleteAction();
  }
  progress.alllevelCompleted = true;
  progress.storeobject1();
  common_.main.gotoAndStop("Finalend");
}

void GameScreen::prepareOptionsPanel() {
  const engine::Clip main = common_.main;
  const engine::Clip panel = main["optionPanel"];
  const auto showMute = [this, panel] { panel["mute_mc"].gotoAndStop(common_.music.muted() ? 2 : 1); };
  panel.setVisible(false);
  showMute();
  onPress(main["Menu_bt"], [panel] { panel.setVisible(true); });
  onPress(panel["closebt"], [panel] { panel.setVisible(false); });
  onPress(panel["levelSelect"], [main] { main.gotoAndStop("level"); });
  onPress(panel["menubt"], [main] { main.gotoAndStop("mainpage"); });
  onPress(panel["mute_mc"], [this, showMute] {
    common_.music.setMuted(!common_.music.muted());
    showMute();
  });
}

}  // namespace shell
