/*
 * Turns clicks on named clips into scene changes and pickups. start gives `gameMc` a filter,
 * accepts, and a handler, zoomfun, which sorts the same names into back, close, scene and pickup.
 * It also offers the scenes that one tap could reach. An item view is entered by openView, which
 * stores the scene in `lastFrame_`, and left by closeView, which returns there.
 */
#include "runtime/router.h"

#include "engine/targets.h"

#include "runtime/visit.h"

namespace runtime {

void Router::start() {
  visit_.gameMc.route([this](const engine::Clip& clip) { return accepts(clip.name()); },
                      [this](const engine::PointerEvent& event) { zoomfun(event); });
  visit_.gameMc.foresee([this] { return scenesOneTapAway(); });
}

std::vector<std::string> Router::scenesOneTapAway() const {
  const Level& level = visit_.level;
  const std::string label = visit_.gameMc.label();
  // The way out comes first: from a view the scene it was opened from, elsewhere the back target.
  // The list may hold "" for targets that lead to no scene.
  std::vector<std::string> scenes{isView(label) ? lastFrame_ : level.backTarget(label)};
  for (const engine::Target& target : engine::listTargets(visit_.gameMc)) {
    if (target.at) scenes.push_back(sceneOfHotspot(target.clip.name(), level.kind));
  }
  return scenes;
}

std::string Router::sceneOfHotspot(const std::string& name, Kind kind) {
  // A label-bound scene is built from `zoom` and the number read after the first four characters.
  // In a frame-bound level the hotspot bears the scene's own name.
  if (name.find("zoom") != name.npos) return kind == Kind::LabelBound ? numbered("zoom", numberIn(name, 4)) : name;
  return name.find("main") != name.npos ? name : "";
}

bool Router::accepts(const std::string& name) const {
  const Kind kind = visit_.level.kind;
  return name == "backbtn" || name == "closeBtn" || !sceneOfHotspot(name, kind).empty() ||
         (kind == Kind::FrameBound && !flagOfPickup(name).empty());
}

void Router::zoomfun(const engine::PointerEvent& event) {
  const Level& level = visit_.level;
  const std::string name = event.target.name();
  if (name == "backbtn") {
    visit_.playsound(level.backCue);
    goTo(level.backTarget(visit_.gameMc.label()));
  } else if (name == "closeBtn") {
    closeView();
  } else if (const std::string scene = sceneOfHotspot(name, level.kind); !scene.empty()) {
    visit_.playsound(isCloseUp(scene) ? "short" : "but");
    goTo(scene);
  } else if (const std::string flag = flagOfPickup(name); !flag.empty()) {
    visit_.playsound("itemcollect");
    visit_.pickups.clickFunction(event.target, level.itemOfPickup(numberOfPickup(name)), flag, event.at);
  }
}

void Router::openView(const Item& item) {
  // Opening a view from a view would store the first view's label in `lastFrame_`, and closing
  // would then not lead back to the scene.
  if (isView(visit_.gameMc.label())) return;
  lastFrame_ = visit_.gameMc.label();
  visit_.inventory.examine(item.id);
  goTo(item.view);
}

void Router::closeView() {
  Inventory& inventory = visit_.inventory;
  // Read before examine(0) clears it, since the test below needs the item that was on show.
  const int examined = inventory.examined();
  visit_.playsound("close");
  inventory.select(0);
  inventory.examine(0);
  if (std::ranges::count(visit_.level.spent.items, examined) > 0) inerwindowfun();
  goTo(lastFrame_);
}

void Router::inerwindowfun() {
  const auto& [flag, items] = visit_.level.spent;
  if (!visit_.flags.holds(flag)) return;
  // All of the spent items go together, not just the one examined.
  for (int item : items) visit_.inventory.visiblefalse(item);
}

void Router::goTo(const std::string& label) const {
  visit_.gameMc.gotoAndStop(label);
  if (visit_.level.kind == Kind::LabelBound) playOnce(visit_.gameMc["fade"]);
}

}  // namespace runtime
