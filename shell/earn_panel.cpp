/*
 * Runs the panel where coins are earned by a gift, videos and shares. prepare hides and wires
 * everything, purchaseEarn opens the panel, and checkMyAllOffer sets the entries to what is still
 * on offer. The gift is paid as soon as it is tapped, while videos pay through watchVideoSuccess
 * and a share hands over a callback that refreshes the entries.
 */
#include "shell/earn_panel.h"

namespace shell {

using engine::ShareKind;

namespace {

constexpr int giftReward = 100;
constexpr std::array videoRewards{14, 26, 22, 18};
constexpr std::pair<const char*, ShareKind> shareEntries[] = {{"mc3", ShareKind::FacebookPost},
                                                              {"mc4", ShareKind::AppInvite},
                                                              {"mc10", ShareKind::Tweet},
                                                              {"mc11", ShareKind::Generic}};
constexpr char usedTodayPopUp[] = "giftnotget";
constexpr char unsupportedPopUp[] = "notsup";

}  // namespace

void EarnPanel::prepare(engine::Action onClose) {
  panel().setVisible(false);
  onPress(panel()["close_bt"], [this, onClose] {
    panel().setVisible(false);
    onClose();
  });
  for (const engine::Clip& popUp : {panel()[usedTodayPopUp], panel()[unsupportedPopUp]}) {
    popUp.setVisible(false);
    onPress(popUp["close_bt"], [popUp] { popUp.setVisible(false); });
  }
  armEntry(panel()["mc1"], [this] { doGiftBoxAction(); });
  armVideoEntry(panel()["mc2"]);
  for (const auto& [name, kind] : shareEntries) armEntry(panel()[name], [this, kind = kind] { share(kind); });

  const engine::Clip giftBox = common_.main["giftboxPlay"];
  giftBox.setVisible(false);
  // The gift's entry turns to its used frame here, at the end of the animation, though the day was
  // noted at the start.
  giftBox.bind(giftBox.frameCount(), [this, giftBox] {
    giftBox.stop();
    giftBox.setVisible(false);
    checkMyAllOffer();
  });
}

void EarnPanel::purchaseEarn() const {
  checkMyAllOffer();
  common_.Updatefun();
  panel().setVisible(true);
}

void EarnPanel::checkMyAllOffer() const {
  // Frame 2 marks an offer used today, frame 1 one still open.
  panel()["mc1"].gotoAndStop(common_.progress.giftDay == common_.today ? 2 : 1);
  for (const auto& [name, kind] : shareEntries)
    panel()[name].gotoAndStop(common_.progress.share(kind).usedToday ? 2 : 1);
}

void EarnPanel::armVideoEntry(const engine::Clip& entry) {
  armEntry(entry, [this] { common_.adverts.showRewardedVideoAd(); });
}

void EarnPanel::watchVideoSuccess() {
  // The rewards go round: 14, 26, 22, 18, then 14 again, since (3 + 1) % 4 is 0.
  common_.addCoins(videoRewards[vednum_]);
  vednum_ = (vednum_ + 1) % videoRewards.size();
}

void EarnPanel::armEntry(const engine::Clip& entry, engine::Action action) {
  onClick(entry, [this, entry, action] {
    common_.log(std::to_string(entry.frame()));
    action();
  });
}

// Paid at once, so that leaving in the middle of the animation loses nothing.
void EarnPanel::doGiftBoxAction() {
  if (common_.progress.giftDay == common_.today) return panel()[usedTodayPopUp].setVisible(true);
  // The day is set before the coins are added, so a second tap during the animation gets the
  // pop-up and no second gift.
  common_.progress.giftDay = common_.today;
  common_.addCoins(giftReward);
  common_.progress.storeobject1();
  common_.main["giftboxPlay"].setVisible(true);
  common_.main["giftboxPlay"].gotoAndPlay(2);
}

void EarnPanel::share(ShareKind kind) {
  // An offer used today is stopped before open() is called; open() returning false shows the other
  // pop-up.
  if (common_.progress.share(kind).usedToday) {
    panel()[usedTodayPopUp].setVisible(true);
  } else if (!shares_.open(kind, [this] { checkMyAllOffer(); })) {
    panel()[unsupportedPopUp].setVisible(true);
  }
}

}  // namespace shell
