/*
 * Runs and lists a table's entries in order, and moves a clip to the frame that shows a stage done
 * or on from where it stands.
 */
#include "runtime/behaviour.h"

#include <charconv>

#include "runtime/visit.h"

namespace runtime {

bool Spot::restoredBy(const std::string& flag) const {
  if (!visit.flags.holds(flag)) return false;
  clip.gotoAndStop(nextRest);
  return true;
}

void Spot::playOn() const {
  clip.gotoAndPlay(clip.frame() < clip.frameCount() ? clip.frame() + 1 : 1);
}

void runAll(const Behaviours& behaviours, const Spot& spot) {
  for (const Behaviour& behaviour : behaviours) behaviour.run(spot);
}

void listAll(const Behaviours& behaviours, const Level& level, Needs& needs) {
  for (const Behaviour& behaviour : behaviours) behaviour.list(level, needs);
}

std::string numbered(const std::string& prefix, int number) {
  return prefix + std::to_string(number);
}

// "N12" with a prefix length of 1 gives 12. Without digits there the result stays 0, and the clamp
// keeps a name shorter than the prefix from being read past its end.
int numberIn(const std::string& name, std::size_t prefixLength) {
  int number = 0;
  std::from_chars(name.data() + std::min(prefixLength, name.size()), name.data() + name.size(), number);
  return number;
}

}  // namespace runtime
