#include "table_check.h"

#include "runtime/screens.h"
#include "runtime/visit.h"

using engine::Layer;
using engine::Timeline;
using namespace runtime;

TableCheck::TableCheck(const Level& level, const engine::Module& module)
    : level_(level), module_(module), scenery_(module) {
  checkGameClip("start", titleNeeds(level), false);
  checkGameClip("game", barNeeds(level), true);
  checkScenes();
  for (const ClipRule& rule : level.clips) checkClip(rule);
  for (const UseRule& rule : level.rules) checkUse(rule);
  checkTotals();
}

void TableCheck::checkScenes() {
  for (const auto& [scene, frame] : scenery_.game().labels) {
    require(!isCloseUp(scene) || !level_.backTarget(scene).empty(), scene + " has no back target");
    checkDrawnNames(scene);
  }
  for (const auto& [back, numbers] : level_.closeUps) {
    require(scenery_.frameOf(back) != 0, "no scene " + back + " to go back to");
    for (int number : numbers)
      require(scenery_.frameOf(numbered("zoom", number)) != 0, numbered("no scene zoom", number));
  }
  for (const auto& [scene, behaviours] : level_.scenes) {
    Needs needs{.scenes = {scene}};
    listAll(behaviours, level_, needs);
    checkGameClip(scene, needs, false);
  }
}

void TableCheck::checkDrawnNames(const std::string& scene) {
  for (const std::string& name : scenery_.hotspots(scene, level_.kind))
    all_.scenes.insert(Router::sceneOfHotspot(name, level_.kind));
  scenery_.eachLayer(scene, [&](const Layer& layer) {
    for (const engine::Condition& condition : layer.conditions) all_.flagsRead.insert(condition.flag);
    if (level_.kind != Kind::FrameBound || flagOfPickup(layer.name).empty()) return;
    all_.flagsSet.insert(flagOfPickup(layer.name));
    all_.items.insert(level_.itemOfPickup(numberOfPickup(layer.name)));
  });
}

void TableCheck::checkGameClip(const std::string& scene, const Needs& needs, bool anyDepth) {
  Faults faults;
  checkWithin(scenery_.game(), scenery_.frameOf(scene), needs, anyDepth, faults);
  for (const std::string& fault : faults) faults_.push_back(scene + ": " + fault);
}

// A room's copy of a clip may lack its pieces, but one copy must be whole, and all must have the frames.
void TableCheck::checkClip(const ClipRule& rule) {
  std::optional<Faults> fewest;
  for (const auto& [scene, frame] : scenery_.game().labels) {
    const Timeline* clip = clipIn(scene, rule.path());
    if (!clip) continue;
    const std::string where = scene + ": " + rule.path();
    for (const ClipRule::Hook& hook : rule.hooks()) {
      const bool fits =
          hook.isLast ? hook.frame == clip->frames || (hook.frame == 0 && clip->frames > rule.hooks().end()[-2].frame)
                      : hook.frame <= clip->frames;
      require(fits, where + numbered(" has the wrong number of frames: ", clip->frames));
    }
    Faults faults = faultsOfCopy(rule, *clip, scene);
    for (std::string& fault : faults) fault = where + ": " + fault;
    if (!fewest || faults.size() < fewest->size()) fewest = faults;
  }
  for (const std::string& fault : fewest.value_or(Faults{"no scene has the clip " + rule.path()}))
    faults_.push_back(fault);
}

TableCheck::Faults TableCheck::faultsOfCopy(const ClipRule& rule, const Timeline& clip, const std::string& scene) {
  Faults faults;
  for (const ClipRule::Hook& hook : rule.hooks()) {
    Needs needs;
    listAll(hook.behaviours, level_, needs);
    checkWithin(clip, hook.isLast ? clip.frames : hook.frame, needs, false, faults);
    for (const std::string& sibling : needs.siblings) {
      if (!clipIn(scene, sibling)) faults.push_back("no sibling " + sibling);
    }
  }
  return faults;
}

void TableCheck::checkUse(const UseRule& rule) {
  const std::string where = rule.scene + ": " + rule.target;
  const Timeline* target = clipIn(rule.scene, rule.target);
  require(target, where + " is not there to be used");
  if (!target) return;
  Needs needs{.items = {rule.items.begin(), rule.items.end()}, .frames = {rule.frame}};
  needs.reads(rule.needs);
  for (int item : rule.items) needs.flagsSet.insert(rule.flagFor(item));
  listAll(rule.then, level_, needs);
  Faults faults;
  checkWithin(*target, rule.frame, needs, false, faults);
  for (const std::string& fault : faults) faults_.push_back(where + ": " + fault);
  for (const std::string& sibling : needs.siblings)
    require(clipIn(rule.scene, sibling), where + ": no sibling " + sibling);
}

void TableCheck::checkTotals() {
  all_.scenes.insert(Flags::firstRoom);
  all_.flagsRead.insert(level_.spent.flag);
  all_.items.insert(level_.spent.items.begin(), level_.spent.items.end());
  for (const Item& item : level_.items) all_.scenes.insert(item.view);
  for (auto* names : {&all_.scenes, &all_.flagsRead, &all_.flagsSet, &all_.cues}) names->erase("");

  for (const std::string& scene : all_.scenes)
    require(scenery_.frameOf(scene) != 0, "something leads to " + scene + ", which is not drawn");
  for (const auto& [scene, frame] : scenery_.game().labels) {
    require(!(isRoom(scene) || isCloseUp(scene) || isView(scene)) || all_.scenes.contains(scene),
            "nothing leads to " + scene);
  }
  for (const std::string& flag : all_.flagsRead) require(all_.flagsSet.contains(flag), "nothing sets the flag " + flag);
  for (const std::string& cue : all_.cues) require(module_.sounds.contains(cue), "no sound " + cue);
  for (int item : all_.items) require(level_.item(item), numbered("no item ", item));
}

// Checks what can be checked on one frame of one clip, and keeps the rest for the totals.
void TableCheck::checkWithin(const Timeline& clip, int frame, const Needs& needs, bool anyDepth, Faults& faults) {
  for (const auto& [name, frames] : needs.children) {
    const Layer* child = scenery_.find(clip, frame, name, anyDepth);
    const Timeline* timeline = child ? module_.timelineOf(*child) : nullptr;
    if (!child) faults.push_back("no " + name + numbered(" on frame ", frame));
    if (timeline && timeline->frames < frames) faults.push_back(name + numbered(" has no face ", frames));
  }
  for (const std::string& label : needs.labels) {
    if (!clip.labels.contains(label)) faults.push_back("no label " + label);
  }
  for (int wanted : needs.frames) {
    if (wanted > clip.frames) faults.push_back(numbered("no frame ", wanted));
  }
  for (auto names : {&Needs::flagsRead, &Needs::flagsSet, &Needs::scenes, &Needs::cues}) {
    (all_.*names).insert((needs.*names).begin(), (needs.*names).end());
  }
  all_.items.insert(needs.items.begin(), needs.items.end());
}

const Timeline* TableCheck::clipIn(const std::string& scene, const std::string& path) const {
  const Layer* layer = scenery_.find(scenery_.game(), scenery_.frameOf(scene), path);
  return layer ? module_.timelineOf(*layer) : nullptr;
}

void TableCheck::require(bool holds, const std::string& fault) {
  if (!holds) faults_.push_back(fault);
}
