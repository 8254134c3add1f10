#pragma once

#include <memory>

#include "engine/machine.h"

namespace platform {

// Sound through SDL_mixer; silence where there is no device.
class MixerAudio : public engine::Audio {
 public:
  explicit MixerAudio(engine::System& console);
  ~MixerAudio() override;

  // Can take a while, so call it when nobody is waiting. Otherwise the first sound does.
  void openDevice();

  Channel play(const engine::Module& module, std::string_view name, double volume, Repeat repeat) override;
  void stop(Channel channel) override;
  void stopAll() override;

 private:
  class Device;

  engine::System& console_;
  std::unique_ptr<Device> device_;
  bool triedDevice_ = false;
  Channel lastChannel_ = 0;
};

}  // namespace platform
