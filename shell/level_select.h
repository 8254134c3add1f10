#pragma once

#include "shell/earn_panel.h"

namespace shell {

// The strip of level cards, one to a page.
class LevelSelect {
 public:
  LevelSelect(Common& common, EarnPanel& earnPanel) : common_(common), earnPanel_(earnPanel) {}

  void enter();
  // Pays for the first completion of the level that has just ended.
  void leveCompleteAction();

 private:
  engine::Clip strip() const { return common_.main["comm1.commonlevel1"]; }
  engine::Point stripPlace() const;
  // Shows and arms the page arrows.
  void falsefun();
  void turnPage(int step);
  // Shows each card open, or closed with its price.
  void readdfun();
  // A click on a card.
  void continuefun(int number);
  void prepareCompletedAnimation();

  Common& common_;
  EarnPanel& earnPanel_;
  int ctp1_ = 1;  // The page shown. The strip's place follows from it alone.
};

}  // namespace shell
