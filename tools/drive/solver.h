#pragma once

#include "drive/driver.h"
#include "solution/solution.h"

namespace drive {

// Plays the running level's solution, from wherever the game stands, by nothing but taps.
class Solver {
 public:
  enum class Pace {
    Calm,
    Hasty,  // Leaves what the step's last tap started still running, and so cannot tell whether it worked.
  };

  explicit Solver(Driver& driver) : driver_(driver) {}

  // Plays the next undone step and returns its flag. Throws std::runtime_error if there is no level, or it fails.
  std::string step(Pace pace = Pace::Calm);
  // True if the level has ended, or there is none.
  bool ended() const;
  // How often a step worked only after leaving its scene and coming back, as it does when dials have been left turned.
  int retries() const { return retries_; }

  std::function<void()> afterTap = [] {};

 private:
  runtime::Visit& visit() const;
  std::string scene() const { return visit().gameMc.label(); }
  bool done(const solution::Step& step) const;
  bool tryTap(const std::string& path);
  void tap(const std::string& path);

  void closePanels();
  void leaveTitle();
  void travelTo(const std::string& goal);
  void stepOut();
  void select(int item);
  void playTaps(int level, const solution::Step& step, Pace pace);
  // A hurried tap does not wait for what it starts.
  void playTap(const solution::Tap& each, bool hurries);
  void uncover(const solution::Tap& each);

  Driver& driver_;
  int retries_ = 0;
};

}  // namespace drive
