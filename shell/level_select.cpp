/*
 * Shows one card to a page, sells closed levels and pays for completed ones. The page number
 * outlives a visit, so enter() puts the strip back at the page last shown before it arms the
 * arrows and cards. A tap on a card enters the game, buying the level first if it is closed, or
 * opens the earn panel when coins are short.
 */
#include "shell/level_select.h"

namespace shell {
namespace {

constexpr double pageWidth = 842;
constexpr double pageTurnSeconds = 0.2;
constexpr int completionAward = 50;
constexpr int celebrationEnd = 95;

}  // namespace

void LevelSelect::enter() {
  const engine::Clip& main = common_.main;
  common_.adverts.stopInterstitials();
  common_.showBalance();
  strip().setPosition(stripPlace());
  earnPanel_.prepare([this] { readdfun(); });
  earnPanel_.armVideoEntry(main["vd2"]);
  onPress(main["earn_bt"], [this] { earnPanel_.purchaseEarn(); });
  prepareCompletedAnimation();
  falsefun();
  readdfun();
}

void LevelSelect::leveCompleteAction() {
  common_.log("level is Completed");
  // Tests and sets the flag in one step, so a level completed again brings no coins and no
  // animation.
  if (std::exchange(common_.progress.level(common_.lev).awarded, true)) return;
  common_.main["levelCompletedPlay"].setVisible(true);
  common_.main["levelCompletedPlay"].gotoAndPlay(2);
  common_.log("levelscore--->" + std::to_string(common_.lev * 100));
  common_.addCoins(completionAward);
  common_.progress.storeobject1();
  common_.machine.stores.keepCopy();
}

engine::Point LevelSelect::stripPlace() const {
  // Page 1 lies at 0, and page 3 at -842 * 2 = -1684.
  return {-pageWidth * (ctp1_ - 1), strip().position().y};
}

void LevelSelect::falsefun() {
  const engine::Clip& main = common_.main;
  main["prevlevel"].setVisible(ctp1_ > 1);
  main["nextlevel"].setVisible(ctp1_ < settings::levelCount);
  onPress(main["prevlevel"], [this] { turnPage(-1); });
  onPress(main["nextlevel"], [this] { turnPage(1); });
}

void LevelSelect::turnPage(int step) {
  // Both arrows stay dead until the tween ends and falsefun() arms them again, so quick taps
  // cannot push ctp1_ past the first or last page.
  for (const char* arrow : {"prevlevel", "nextlevel"}) disarm(common_.main[arrow]);
  ctp1_ += step;
  strip().tweenTo(stripPlace(), pageTurnSeconds, [this] { falsefun(); });
}

void LevelSelect::readdfun() {
  common_.Updatefun();
  for (int number = 1; number <= settings::levelCount; ++number) {
    const engine::Clip card = strip()["S" + std::to_string(number)];
    card.gotoAndStop(common_.progress.level(number).open ? 2 : 1);
    card["txt_mc.txt"].setText(std::to_string(Progress::checkCoinsOpen(number)));
    onClick(card, [this, number] { continuefun(number); });
  }
}

void LevelSelect::continuefun(int number) {
  Progress& progress = common_.progress;
  common_.lev = number;
  if (!progress.level(number).open) {
    // With 150 coins, level 2 at 120 is bought and 30 are left; with 100, the panel opens and the
    // player stays here.
    if (!progress.earnBalance(number)) return earnPanel_.purchaseEarn();
    common_.log("level Opened");
    progress.level(number).open = true;
    // earnBalance() has stored the balance alone; the open flag needs this second store.
    progress.storeobject1();
  }
  common_.adverts.adblockfun();
  common_.main.gotoAndStop("game");
}

void LevelSelect::prepareCompletedAnimation() {
  const engine::Clip animation = common_.main["levelCompletedPlay"];
  animation.setVisible(false);
  animation.bind(celebrationEnd, [this, animation] {
    common_.main["giftboxPlay"].setVisible(false);
    earnPanel_.checkMyAllOffer();
    animation.gotoAndStop(animation.frameCount());
  });
}

}  // namespace shell
