/*
 * Opens the walkthrough's link at once for its owner or after the finale, and otherwise offers it
 * for 25 coins.
 */
#include "shell/walkthrough_dialog.h"

namespace shell {
namespace {

constexpr int price = 25;

}  // namespace

void WalkthroughDialog::walkthrough_Func() {
  Progress& progress = common_.progress;
  common_.Updatefun();
  if (progress.alllevelCompleted || progress.level(common_.lev).walkthroughBought) return walkfuncomman();

  const engine::Clip dialog = common_.main["walkpanel"];
  dialog.setVisible(true);
  // Frame 2 is for a balance below the price; exactly 25 coins show frame 1.
  dialog["opt"].gotoAndStop(progress.coinPoint >= price ? 1 : 2);
  onPress(dialog["close_bt"], [this] { hide(); });
  onPress(dialog["opt.btnok"], [this] { buy(); });
  onPress(dialog["opt.btnearn"], [this] {
    hide();
    earnPanel_.purchaseEarn();
  });
}

void WalkthroughDialog::buy() {
  bool& bought = common_.progress.level(common_.lev).walkthroughBought;
  // Tested again at the press: a second press finds it bought and pays nothing.
  if (bought || common_.progress.coinPoint < price) return;
  hide();
  bought = true;
  common_.progress.storeobject1();
  common_.addCoins(-price);
  walkfuncomman();
}

void WalkthroughDialog::walkfuncomman() const {
  common_.machine.system.openLink(settings::walk_url(common_.lev));
}

}  // namespace shell
