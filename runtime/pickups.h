#pragma once

#include <string>

#include "engine/clip.h"

namespace runtime {

class Visit;

// Flies an item from the scene to its slot. Nothing is stored until it lands, and then everything at once.
class Pickups {
 public:
  explicit Pickups(Visit& visit) : visit_(visit) {}

  // Hides the clip and starts the flight from the pointer. Does nothing if the item is taken or there is no room. If
  // the item that it `replaces` is held, it flies to that one's slot and takes it over as it lands.
  void clickFunction(const engine::Clip& clip, int objectId, const std::string& flag, engine::Point pointer,
                     int replaces = 0);
  // True from the start of the flight.
  bool taken(const std::string& flag) const;

 private:
  // The landing.
  void subtakeinv(int objectId, int replaces);

  Visit& visit_;
  std::string flying_;  // The flag of the item in the air.
};

// The flag of a frame-bound pickup clip `object<N>`; "" for any other name.
std::string flagOfPickup(const std::string& name);
int numberOfPickup(const std::string& name);

}  // namespace runtime
