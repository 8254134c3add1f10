/*
 * Keeps the coin balance, its texts and the stored progress in step: addCoins and showBalance both
 * go through Updatefun, which writes the texts and then stores.
 */
#include "shell/common.h"

namespace shell {

Common::Common(engine::Clip main, engine::Machine machine, engine::AdvertService& advertService)
    : main(main),
      machine(machine),
      today(machine.system.dayOfMonth()),
      progress(machine.stores),
      music(main, machine.audio),
      adverts(main, advertService) {}

// Code that changes coinPoint itself must call this, or the texts keep the old sum.
void Common::Updatefun() {
  for (const char* text : {"totalcoins", "purchasepanel.totalcoins", "walkpanel.totalcoins"}) {
    main[text].setText(std::to_string(progress.coinPoint));
  }
  progress.storeobject();
}

void Common::addCoins(int coins) {
  progress.coinPoint += coins;
  Updatefun();
}

void Common::showBalance() {
  Updatefun();
  for (const char* name : {"totalcoins", "mc1", "earn_bt"}) main[name].setVisible(!progress.alllevelCompleted);
}

}  // namespace shell
