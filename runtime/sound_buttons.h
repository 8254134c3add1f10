#pragma once

namespace runtime {

class Visit;

// The bar's pause and mute buttons. No level has music of its own, so muting mostly changes the button.
class SoundButtons {
 public:
  explicit SoundButtons(Visit& visit) : visit_(visit) {}

  void start();

 private:
  void pause_fun();
  void mute_fun();

  Visit& visit_;
  bool pausesound_ = false;  // Muted by the mute button.
};

}  // namespace runtime
