#pragma once

#include "engine/clip.h"

namespace engine {

// Makes a clip a button: gives it the hand cursor and a listener.
inline void arm(const Clip& clip, Pointer event, Action action) {
  clip.setHandCursor(true);
  clip.on(event, std::move(action));
}

inline void onClick(const Clip& clip, Action action) {
  arm(clip, Pointer::Click, std::move(action));
}

inline void onPress(const Clip& clip, Action action) {
  arm(clip, Pointer::Press, std::move(action));
}

// Takes both away again.
inline void disarm(const Clip& clip) {
  clip.setHandCursor(false);
  clip.off(Pointer::Click);
  clip.off(Pointer::Press);
}

}  // namespace engine
