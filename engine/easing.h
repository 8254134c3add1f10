#pragma once

namespace engine {

enum class Easing { Linear, In, Out, Smooth };

// How far a move has got when the share `t` (0 to 1) of its time has passed.
constexpr double ease(Easing easing, double t) {
  switch (easing) {
    case Easing::In:
      return t * t;
    case Easing::Out:
      return t * (2 - t);
    case Easing::Smooth:
      return t * t * (3 - 2 * t);
    case Easing::Linear:
      break;
  }
  return t;
}

}  // namespace engine
