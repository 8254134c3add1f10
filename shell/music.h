#pragma once

#include "engine/clip.h"
#include "engine/machine.h"

namespace shell {

// The background loop, which plays on the game screen only.
class Music {
 public:
  Music(engine::Clip main, engine::Audio& audio) : main_(std::move(main)), audio_(audio) {}

  // Stops it, and starts it from its beginning unless it is muted or another screen shows.
  void restart();
  void setMuted(bool muted);
  bool muted() const { return muteVar_; }

 private:
  engine::Clip main_;
  engine::Audio& audio_;
  engine::Audio::Channel bgChannel_ = 0;
  bool muteVar_ = false;
};

}  // namespace shell
