#pragma once

#include "engine/clip.h"

namespace runtime {

// Keeps taps away from the game clip while something moves.
class InputLock {
 public:
  explicit InputLock(engine::Clip gameMc) : gameMc_(std::move(gameMc)) {}

  // Lock on and off: one switch for all animations, and the latest call wins.
  void enablefalse() { set(animating_, true); }
  void enabletrue() { set(animating_, false); }
  // Apart from the switch, or an animation that ends during a flight would let a second pickup in.
  void setFlying(bool flying) { set(flying_, flying); }

 private:
  void set(bool& reason, bool value) {
    reason = value;
    gameMc_.setLocked(animating_ || flying_);
  }

  engine::Clip gameMc_;
  bool animating_ = false;
  bool flying_ = false;
};

}  // namespace runtime
