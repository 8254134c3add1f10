/*
 * Turns a clip's rows into one script per frame and binds each to the clip, so that input
 * switches, stops and behaviours happen as the frame comes up. Hooks and rests are gathered first,
 * because the switches are worked out from the finished set of rests.
 */
#include "runtime/clip_rule.h"

#include <map>

#include "runtime/visit.h"

namespace runtime {
namespace {

// All that happens on one frame.
struct Script {
  std::optional<bool> locksInput;
  const ClipRule::Hook* hook = nullptr;
};

void run(const Script& script, const Spot& spot) {
  const int frame = spot.clip.frame();
  if (script.locksInput) *script.locksInput ? spot.visit.input.enablefalse() : spot.visit.input.enabletrue();
  if (!script.hook) return;
  if (script.hook->rests) {
    spot.clip.stop();
    disarm(spot.clip);
  }
  for (const Behaviour& behaviour : script.hook->behaviours) {
    // A behaviour may move the clip, and the rest of the row belongs to the frame just left, so it
    // is skipped.
    if (spot.clip.frame() == frame) behaviour.run(spot);
  }
}

// Frame-bound rests 1 and 25 lock on frame 2 and unlock on 24. Rests at most two frames apart get
// no lock, as both switches would fall on one frame or in the wrong order. There must be at least
// one rest, which the built-in hook for frame 1 ensures.
void addInputLocks(const std::set<int>& rests, Kind kind, std::map<int, Script>& scripts) {
  for (auto from = rests.begin(), to = std::next(from); to != rests.end(); from = to++) {
    if (kind == Kind::LabelBound) {
      scripts[*to].locksInput = false;
    } else if (*to - *from > 2) {
      scripts[*from + 1].locksInput = true;
      scripts[*to - 1].locksInput = false;
    }
  }
}

}  // namespace

void ClipRule::bind(Visit& visit) const {
  if (!scene_.empty() && visit.gameMc.label() != scene_) return;
  const engine::Clip clip = visit.gameMc[path_];
  if (!clip) return;
  std::map<int, Script> scripts;
  std::set<int> rests;
  for (const Hook& hook : hooks_) {
    const int frame = hook.isLast ? clip.frameCount() : hook.frame;
    scripts[frame].hook = &hook;
    if (hook.rests) rests.insert(frame);
  }
  addInputLocks(rests, visit.level.kind, scripts);
  for (const auto& [frame, script] : scripts) {
    // Strictly later: with rests 1, 25 and 45, frame 1 gets 25 and frame 25 gets 45.
    const auto nextRest = rests.upper_bound(frame);
    const Spot spot{visit, clip, nextRest == rests.end() ? clip.frameCount() : *nextRest};
    // The copied script still points to a hook inside this rule, so the rule has to outlive the
    // binding.
    clip.bind(frame, [script = script, spot] { run(script, spot); });
  }
}

}  // namespace runtime
