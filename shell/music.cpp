/*
 * Stops the channel it holds before it starts another, so its loop never overlaps itself; 0 means
 * no channel.
 */
#include "shell/music.h"

namespace shell {

void Music::restart() {
  audio_.stop(std::exchange(bgChannel_, 0));
  if (muteVar_ || main_.label() != "game") return;
  bgChannel_ = audio_.play(*main_.module(), "bgSound", 1, engine::Audio::Repeat::Forever);
}

void Music::setMuted(bool muted) {
  muteVar_ = muted;
  muted ? audio_.stopAll() : restart();
}

}  // namespace shell
