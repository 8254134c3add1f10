#pragma once

#include "shell/shares.h"

namespace shell {

// Where coins are earned outside the levels: the daily gift, videos and shares.
class EarnPanel {
 public:
  EarnPanel(Common& common, Shares& shares) : common_(common), shares_(shares) {}

  // Hides and arms the panel and the gift box of a screen that has just been entered.
  void prepare(engine::Action onClose = [] {});
  // Opens it.
  void purchaseEarn() const;
  // Shows each entry as free or used today.
  void checkMyAllOffer() const;
  // Makes a clip act as the video entry.
  void armVideoEntry(const engine::Clip& entry);
  // Pays for a video that has been watched.
  void watchVideoSuccess();

 private:
  engine::Clip panel() const { return common_.main["purchasepanel"]; }
  void armEntry(const engine::Clip& entry, engine::Action action);
  void doGiftBoxAction();
  void share(engine::ShareKind kind);

  Common& common_;
  Shares& shares_;
  std::size_t vednum_ = 0;  // Videos paid in this cycle.
};

}  // namespace shell
