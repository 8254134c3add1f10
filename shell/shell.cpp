/*
 * Builds the objects that the screens share and ties each screen's entry action to the frame of
 * its label. From then on a screen changes by moving the main clip to another label, where the
 * bound action arms that screen's buttons. The constructor ends by starting the loading bar, which
 * leads to the title.
 */
#include "shell/shell.h"

#include "shell/loading_screen.h"

namespace shell {
namespace {

constexpr engine::Point exitDialogShown{400, 216};
constexpr engine::Point exitDialogHidden{400, 1200};
constexpr engine::Point savesNoticeShown{400, 436};
constexpr engine::Point savesNoticeHidden{400, 560};
constexpr double savesNoticeMs = 8000;

void startPush(engine::PushService& push) {
  if (!push.supported() || !push.notificationsAvailable()) return;
  push.start(settings::pushAppId, settings::pushSenderNumber, true);
  push.listen([](engine::PushNotice) {});
}

// A level's pictures lie in its own module, which is not loaded before its card is tapped.
std::vector<std::string> screensOneTapAway(const std::string& screen) {
  if (screen == "mainpage") return {"level"};
  if (screen == "Finalend") return {"mainpage"};
  return {};
}

}  // namespace

// Members are built in the order of their declaration, so earnPanel_ and levelSelect_ exist,
// through their own initializers, before gameScreen_ takes references to them.
Shell::Shell(const engine::Clip& main, engine::Machine machine, engine::Services services, engine::LevelStarter starter)
    : common_(main, machine, services.adverts),
      shares_(common_, services.sharing),
      gameScreen_(common_, earnPanel_, levelSelect_, std::move(starter)) {
  // The bound actions hold a pointer to this object, so it must stay at one address while they can
  // run.
  bindScreen("mainpage", [this] { enterTitle(); });
  bindScreen("level", [this] { levelSelect_.enter(); });
  bindScreen("game", [this] { gameScreen_.enter(); });
  bindScreen("Finalend", [this] { enterFinalScreen(); });
  main.foresee([main] { return screensOneTapAway(main.label()); });
  common_.adverts.start([this] {
    earnPanel_.watchVideoSuccess();
    common_.music.restart();
  });
  startPush(services.push);
  shares_.start();
  enterLoadingScreen(main);
}

void Shell::handleKeys() const {
  const engine::Clip dialog = common_.main["gamesClose_mc"];
  dialog.setPosition(exitDialogShown);
  onPress(dialog["yes_btn"], [this] { common_.machine.system.exit(); });
  onPress(dialog["no_btn"], [dialog] { dialog.setPosition(exitDialogHidden); });
}

void Shell::deActivate() {
  common_.machine.audio.stopAll();
  common_.adverts.advar = true;
}

void Shell::activate() {
  common_.music.restart();
  common_.adverts.advar = false;
}

void Shell::warnThatProgressIsNotKept(const std::string& folder) {
  unkeptFolder_ = folder;
  // Before and during the loading screen the folder stays in unkeptFolder_, and the next bound
  // screen shows the notice.
  if (!screen().empty() && screen() != "loading") showSavesNotice();
}

void Shell::showSavesNotice() {
  if (unkeptFolder_.empty()) return;
  const engine::Clip notice = common_.main["savesNotice"];
  // Emptying the name as it is shown keeps later screen changes from repeating the notice.
  notice["folder"].setText(std::exchange(unkeptFolder_, ""));
  notice.tweenTo(savesNoticeShown, 0.3,
                 [notice] { notice.after(savesNoticeMs, [notice] { notice.tweenTo(savesNoticeHidden, 0.5); }); });
}

void Shell::bindScreen(const char* label, engine::Action enter) {
  common_.main.bind(common_.main.frameOf(label), [this, enter] {
    // Comes before enter(), which may start the game's music; the other way round, that music
    // would be cut off at once.
    common_.machine.audio.stopAll();
    showSavesNotice();
    enter();
  });
}

void Shell::enterTitle() {
  const engine::Clip main = common_.main;
  common_.adverts.stopInterstitials();
  onPress(main["play_btnm"], [main] { main.gotoAndStop("level"); });
  onClick(main["maker_mark"], [] {});
  armMakerLinks();
}

void Shell::enterFinalScreen() {
  const engine::Clip main = common_.main;
  onClick(main["playag"], [main] { main.gotoAndStop("mainpage"); });
  armMakerLinks();
}

void Shell::armMakerLinks() const {
  // The handlers capture the machine's own System through this reference, not a local object, so
  // they can run after the method has returned.
  engine::System& system = common_.machine.system;
  onClick(common_.main["more_btn"], [&system] { system.openLink(settings::app_url); });
  onClick(common_.main["site_btn"], [&system] { system.openLink(settings::site_url); });
}

}  // namespace shell
