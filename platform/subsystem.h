#pragma once

#include <SDL.h>

#include <stdexcept>

namespace platform {

// Keeps one part of SDL started. Throws if it will not start.
class Subsystem {
 public:
  explicit Subsystem(Uint32 part) : part_(part) {
    if (SDL_InitSubSystem(part) != 0) throw std::runtime_error(SDL_GetError());
  }
  ~Subsystem() { SDL_QuitSubSystem(part_); }
  Subsystem(const Subsystem&) = delete;
  Subsystem& operator=(const Subsystem&) = delete;

 private:
  Uint32 part_;
};

}  // namespace platform
