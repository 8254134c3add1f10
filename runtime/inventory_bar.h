#pragma once

#include <vector>

#include "engine/clip.h"

namespace runtime {

class Visit;

// Shows the inventory, four slots at a time, and takes the pointer on its slots and page buttons.
class InventoryBar {
 public:
  static constexpr int slotsPerPage = 4;

  explicit InventoryBar(Visit& visit) : visit_(visit) {}

  void start();
  engine::Clip slot(int number) const;
  int page() const { return invcnt_; }

 private:
  void show() const;
  void showSlot(int number) const;
  bool hasNextPage() const;
  void turnPage(int step);
  // A press on a slot.
  void downFun(int number);
  // The pointer comes to rest on a slot.
  void zoomin(int number, engine::Point at) const;

  Visit& visit_;
  std::vector<engine::Point> places_;  // Where the slots are drawn.
  int invcnt_ = 0;                     // Pages scrolled.
};

}  // namespace runtime
