/*
 * Arms numbered pieces, compares their frames with an answer and carries out a solve. A tap passes
 * `takes`, sounds the level's cue and reaches the lock's own handler, which calls open when the
 * answer is right. That sets the flag and then finishes at once or after a delay. Puzzle refers to
 * its Opens, so the owner of that must outlive it.
 */
#include "runtime/puzzle.h"

#include "runtime/visit.h"

namespace runtime {
namespace {

constexpr char openCue[] = "cub";

void finish(const Spot& spot, const Opens& opens) {
  if (!opens.then.empty()) return runAll(opens.then, spot);
  spot.visit.level.kind == Kind::LabelBound ? spot.clip.gotoAndPlay(opens.label) : spot.playOn();
}

}  // namespace

void Opens::list(const Level& level, Needs& needs) const {
  needs.flagsSet.insert(flag);
  needs.reads(clues);
  if (removes != 0) needs.items.insert(removes);
  listAll(then, level, needs);
  listAll(beforeClues, level, needs);
  // The cue and the label are used only in label-bound levels.
  if (level.kind == Kind::FrameBound) return;
  needs.cues.insert(openCue);
  if (then.empty()) needs.labels.insert(label);
}

std::string piecePrefix(const Level& level, const std::string& chosen) {
  if (!chosen.empty()) return chosen;
  return level.kind == Kind::FrameBound ? "N" : "a";
}

void listPieces(const std::string& prefix, const std::vector<int>& frames, Needs& needs) {
  for (int index = 0; index < std::ssize(frames); ++index)
    needs.children.push_back({numbered(prefix, index + 1), frames[index]});
}

void Puzzle::armPieces(const std::function<void(int)>& onTap, const std::function<bool(int)>& takes) const {
  for (int number = first; number < first + count; ++number) {
    onClick(piece(number), [&visit = spot.visit, onTap, takes, number] {
      if (takes && !takes(number)) return;
      visit.playsound(visit.level.pieceCue);
      onTap(number);
    });
  }
}

bool Puzzle::shows(const std::vector<int>& faces) const {
  for (int index = 0; index < count; ++index) {
    // An answer shorter than the row does not match, and faces beyond `count` are ignored.
    if (index >= std::ssize(faces) || piece(first + index).frame() != faces[index]) return false;
  }
  return true;
}

bool Puzzle::cluesSeen() const {
  return spot.visit.flags.allHold(opens.clues);
}

void Puzzle::open() const {
  Visit& visit = spot.visit;
  // A second solve would pay and remove the item again.
  if (visit.flags.holds(opens.flag)) return;
  if (!cluesSeen()) return runAll(opens.beforeClues, spot);
  for (int number = first; number < first + count; ++number) disarm(piece(number));
  if (visit.level.kind == Kind::LabelBound) {
    visit.playsound(openCue);
    visit.input.enablefalse();
  }
  // The flag is set before the delay, so the solve counts even if finish is not reached.
  visit.flags.set(opens.flag);
  if (opens.pays && visit.theParent) {
    visit.machine.system.log("now call child increse");
    visit.theParent->coin_fun();
  }
  if (opens.removes != 0) visit.inventory.visiblefalse(opens.removes);

  // A delay of 0 given by the lock overrides the level's; only an unset one falls back to it.
  const int delay = opens.delay.value_or(visit.level.lockDelay);
  if (delay == 0) return finish(spot, opens);
  // The spot is copied because this Puzzle may be gone when the delay ends.
  spot.clip.after(delay, [spot = spot, &opens = opens] { finish(spot, opens); });
}

}  // namespace runtime
