#pragma once

#include "shell/earn_panel.h"

namespace shell {

// Sells the hosted level's walkthrough, once.
class WalkthroughDialog {
 public:
  WalkthroughDialog(Common& common, EarnPanel& earnPanel) : common_(common), earnPanel_(earnPanel) {}

  // Opens the link if it is the player's already, and otherwise the dialog.
  void walkthrough_Func();
  void hide() const { common_.main["walkpanel"].setVisible(false); }

 private:
  void buy();
  // Opens the link.
  void walkfuncomman() const;

  Common& common_;
  EarnPanel& earnPanel_;
};

}  // namespace shell
