/*
 * Builds the state of one loaded level, hands it to the root clip to keep, and decides which
 * layers of the game clip are drawn and how cues sound.
 */
#include "runtime/visit.h"

#include "runtime/screens.h"

namespace runtime {
namespace {

constexpr double cueVolume = 0.4;

engine::Store& storeOf(const Level& level, int number, engine::Machine machine) {
  return machine.stores.open({engine::levelModuleName(number), level.store});
}

}  // namespace

std::shared_ptr<Visit> Visit::start(Level level, int number, const engine::Clip& root, engine::Machine machine,
                                    engine::LevelHost* theParent) {
  auto visit = std::make_shared<Visit>(std::move(level), number, root, machine, theParent);
  root.keep(visit);
  return visit;
}

// Members are made in the order of the class: level comes first because the stores and the
// inventory are made from it. The filter and the screens are set in the body, when pickups and the
// rest exist.
Visit::Visit(Level table, int number, const engine::Clip& root, engine::Machine machine, engine::LevelHost* theParent)
    : level(std::move(table)),
      number(number),
      gameMc(root["gameMc"]),
      machine(machine),
      theParent(theParent),
      flags(storeOf(level, number, machine)),
      inventory(level, storeOf(level, number, machine)) {
  gameMc.setFilter([this](const engine::Layer& layer) { return shows(layer); });
  flags.watch([this] { gameMc.redraw(); });
  bindScreens(*this);
}

void Visit::playsound(const std::string& cue) const {
  if (!cue.empty() && gameMc) machine.audio.play(*gameMc.module(), cue, cueVolume, engine::Audio::Repeat::Once);
}

// The bar is not on the last frame, so its listeners go by themselves.
void Visit::removel() const {
  gameMc.stopRouting();
  gameMc.gotoAndStop("end");
}

bool Visit::shows(const engine::Layer& layer) const {
  const std::string pickup = level.kind == Kind::FrameBound ? flagOfPickup(layer.name) : "";
  // In a frame-bound level a taken pickup named by the layer is enough to hide it; otherwise the
  // layer's conditions decide.
  if (!pickup.empty() && pickups.taken(pickup)) return false;
  return layer.meetsConditions([this](const std::string& flag) { return pickups.taken(flag); });
}

void playOnce(const engine::Clip& clip) {
  clip.bind(clip.frameCount(), [clip] { clip.stop(); });
  clip.gotoAndPlay(2);
}

void playRound(const engine::Clip& clip) {
  // Frame 2 is past the stop bound to frame 1, so the clip runs to its end and halts on coming
  // round.
  clip.bind(1, [clip] { clip.stop(); });
  clip.gotoAndPlay(2);
}

}  // namespace runtime
