/*
 * Holds a level's table against the drawings of its module and lists what does not fit. The
 * constructor does all the work: passes over the title, the bar, the scenes, the clips and the
 * rules report what a single place can show, and meanwhile note in shared maps which cell sets,
 * reads or names a flag, scene, sound or item. The last two passes compare those maps as wholes,
 * so they must follow all the others. Later calls read the results, and summary and describe turn
 * a fault into text.
 */
#include "table_check.h"

#include "level_source.h"
#include "runtime/screens.h"
#include "runtime/visit.h"

using engine::Layer;
using engine::Timeline;
using namespace runtime;

namespace {

// These three have no row of their own in the table, so their faults point at its .kind line.
const Cell title{{".kind", "the title"}};
const Cell bar{{".kind", "the bar"}};
const Cell wholeLevel{{".kind", "the level"}};
const Row spentItems{".spent", "spent items"};

// The empty section marks a drawing. The scene must be quoted, because describe makes the file
// name from it.
Cell inDrawing(const std::string& scene, const std::string& what) {
  return {{"", what, {scene}}};
}

Row ofClip(const ClipRule& rule) {
  return {".clips", "clip " + rule.path(), {rule.path()}};
}

// A hook is named by the entry that starts it.
Cell ofHook(const ClipRule& rule, std::size_t hook) {
  // Hook 0 is what the clip does from its first frame and has no entry to be named by.
  if (hook == 0) return {ofClip(rule), "frame 1"};
  const ClipRule::Hook& each = rule.hooks()[hook];
  const std::string entry = each.isLast ? "LastFrame" : each.rests ? "Rest" : "Passing";
  // A frame of 0 means that the entry states none, so it prints as LastFrame{}, while a stated 15
  // prints as LastFrame{15}.
  return {ofClip(rule), entry + "{" + (each.frame == 0 ? "" : std::to_string(each.frame)) + "}"};
}

Row ofRule(const UseRule& rule, int number) {
  return {".rules", numbered("rule ", number) + " (" + rule.scene + " " + rule.target + ")", {rule.scene, rule.target}};
}

}  // namespace

TableCheck::TableCheck(const Level& level, const engine::Module& module)
    : level_(level), module_(module), scenery_(module) {
  checkGameClip(title, "start", titleNeeds(level), false);
  checkGameClip(bar, "game", barNeeds(level), true);
  checkScenes();
  for (const ClipRule& rule : level.clips) checkClip(rule);
  // Rules are counted from 1 in reports, so rules[0] is rule 1.
  for (std::size_t rule = 0; rule < level.rules.size(); ++rule) checkUse(level.rules[rule], static_cast<int>(rule) + 1);
  checkTotals();
  checkSharedFlags();
}

// A flag enters flagsSet_ together with its first setter, so the keys alone are the answer.
std::set<std::string> TableCheck::flags() const {
  std::set<std::string> flags;
  for (const auto& [flag, setters] : flagsSet_) flags.insert(flag);
  return flags;
}

// Goes both ways: from the drawn scenes to the table, then from the table's close-ups and scene
// entries back to the drawings.
void TableCheck::checkScenes() {
  for (const auto& [scene, frame] : scenery_.game().labels) {
    require(!isCloseUp(scene) || !level_.backTarget(scene).empty(), {{".closeUps", "close-ups"}},
            scene + " has no back target");
    checkDrawnNames(scene);
  }
  for (const auto& [back, numbers] : level_.closeUps) {
    const Cell cell{{".closeUps", "close-ups of " + back, {back}}};
    require(scenery_.frameOf(back) != 0, cell, "no scene " + back + " to go back to");
    for (int number : numbers)
      require(scenery_.frameOf(numbered("zoom", number)) != 0, cell, numbered("no scene zoom", number));
  }
  for (const auto& [scene, behaviours] : level_.scenes) {
    // The scene is put among its own needs so that checkTotals reports an entry for a scene that
    // is not drawn.
    Needs needs{.scenes = {scene}};
    listAll(behaviours, level_, needs);
    checkGameClip({{".scenes", "scene " + scene, {scene}}}, scene, needs, false);
  }
}

// Drawings ask for things by name too: a hotspot leads to a scene, a condition reads a flag, and
// in a FrameBound level a pickup sets a flag and gives an item. They go into the same maps as the
// table's rows, so either side can answer the other.
void TableCheck::checkDrawnNames(const std::string& scene) {
  for (const std::string& name : scenery_.hotspots(scene, level_.kind))
    scenes_[Router::sceneOfHotspot(name, level_.kind)].insert(inDrawing(scene, "hotspot " + name));
  scenery_.eachLayer(scene, [&](const Layer& layer) {
    // Nothing plays a tap area, so whatever moves inside one stays on its first frame.
    const bool tapArea = layer.name == "mc" || (layer.name.starts_with("hit") && numberIn(layer.name, 3) > 0);
    const Timeline* area = tapArea ? module_.timelineOf(layer) : nullptr;
    require(!area || area->frames == 1, inDrawing(scene, "tap area " + layer.name),
            "has frames that never play: what moves must lie beside it, not inside");
    for (const engine::Condition& condition : layer.conditions)
      flagsRead_[condition.flag].insert(inDrawing(scene, layer.name.empty() ? "a q:when" : "q:when of " + layer.name));
    if (level_.kind != Kind::FrameBound || flagOfPickup(layer.name).empty()) return;
    const Cell pickup = inDrawing(scene, "pickup " + layer.name);
    flagsSet_[flagOfPickup(layer.name)].insert(pickup);
    items_[level_.itemOfPickup(numberOfPickup(layer.name))].insert(pickup);
  });
}

// checkWithin returns bare texts, and the cell and scene are added here. The needs are recorded
// even if the frame lacks some of them, so that the totals stay complete.
void TableCheck::checkGameClip(const Cell& cell, const std::string& scene, const Needs& needs, bool anyDepth) {
  Faults faults;
  checkWithin(scenery_.game(), scenery_.frameOf(scene), needs, anyDepth, faults);
  record(needs, cell);
  for (const std::string& what : faults) faults_.push_back({cell, "in " + scene + ": " + what});
}

// A room's copy of a clip may lack its pieces, but one copy must be whole, and all must have the frames.
void TableCheck::checkClip(const ClipRule& rule) {
  // Recorded once for the rule, before any copy is sought. A clip found nowhere thus still counts
  // as setting its flags, and the rows that read them are not reported along with it.
  for (std::size_t hook = 0; hook < rule.hooks().size(); ++hook) {
    Needs needs;
    listAll(rule.hooks()[hook].behaviours, level_, needs);
    record(needs, ofHook(rule, hook));
  }
  std::optional<std::vector<TableFault>> fewest;
  for (const auto& [scene, frame] : scenery_.game().labels) {
    // A rule without a scene applies to the clip wherever it is drawn; one with a scene is held
    // against that scene's copy alone.
    const Timeline* clip = rule.scene().empty() || rule.scene() == scene ? clipIn(scene, rule.path()) : nullptr;
    if (!clip) continue;
    for (std::size_t hook = 0; hook < rule.hooks().size(); ++hook) {
      const ClipRule::Hook& each = rule.hooks()[hook];
      // A stated last frame must equal the clip's length: LastFrame{3} on a clip of 2 frames is a
      // fault, and so it would be on one of 4. With no stated frame, the clip need only run past
      // the hook before it. That hook is end()[-2], which counts on the last-frame hook closing
      // the list with another ahead of it. Other hooks need their frame to exist.
      const bool fits =
          each.isLast ? each.frame == clip->frames || (each.frame == 0 && clip->frames > rule.hooks().end()[-2].frame)
                      : each.frame <= clip->frames;
      require(fits, ofHook(rule, hook), "in " + scene + numbered(" the clip has ", clip->frames) + " frames");
    }
    // Unlike the frame counts above, missing pieces are held back until all copies are seen. A
    // single whole copy leaves an empty list, which drops the faults of the others; on a tie the
    // first copy's list stays.
    std::vector<TableFault> faults = faultsOfCopy(rule, *clip, scene);
    if (!fewest || faults.size() < fewest->size()) fewest = faults;
  }
  if (!fewest) {
    const std::string where = rule.scene().empty() ? "no scene" : rule.scene() + " does not";
    return faults_.push_back({{ofClip(rule)}, where + " has this clip"});
  }
  faults_.insert(faults_.end(), fewest->begin(), fewest->end());
}

std::vector<TableFault> TableCheck::faultsOfCopy(const ClipRule& rule, const Timeline& clip, const std::string& scene) {
  std::vector<TableFault> faults;
  for (std::size_t hook = 0; hook < rule.hooks().size(); ++hook) {
    const ClipRule::Hook& each = rule.hooks()[hook];
    Needs needs;
    listAll(each.behaviours, level_, needs);
    Faults found;
    // The last-frame hook is checked on the copy's real last frame, not the stated one, so a wrong
    // LastFrame gives its own fault without a trail of missing pieces.
    checkWithin(clip, each.isLast ? clip.frames : each.frame, needs, false, found);
    // Siblings lie beside the clip, so they are looked up from the scene and not within the clip.
    for (const std::string& sibling : needs.siblings) {
      if (!clipIn(scene, sibling)) found.push_back("no sibling " + sibling);
    }
    for (const std::string& what : found) faults.push_back({ofHook(rule, hook), "in " + scene + ": " + what});
  }
  return faults;
}

// Items, flags and results are recorded before the first return. A rule with a mistyped scene or
// target still counts as setting its flags, so the fault is reported where it lies and not again
// at the flags' readers.
void TableCheck::checkUse(const UseRule& rule, int number) {
  const Row row = ofRule(rule, number);
  for (int item : rule.items) {
    items_[item].insert({row, ".items"});
    flagsSet_[rule.flagFor(item)].insert({row, ".flag"});
  }
  for (const std::string& flag : rule.needs) flagsRead_[flag].insert({row, ".needs"});
  Needs then;
  listAll(rule.then, level_, then);
  record(then, {row, ".then"});

  // What follows needs the target's timeline, so a missing scene or target ends the check with
  // that single fault.
  if (scenery_.frameOf(rule.scene) == 0) return faults_.push_back({{row, ".scene"}, "no scene " + rule.scene});
  const Timeline* target = clipIn(rule.scene, rule.target);
  if (!target) return faults_.push_back({{row, ".target"}, "no " + rule.target + " in " + rule.scene});
  Faults faults;
  // The frame is tried first by itself, so that its absence is laid to .frame; what the results
  // need on that frame is then laid to .then.
  checkWithin(*target, rule.frame, Needs{.frames = {rule.frame}}, false, faults);
  for (const std::string& what : faults) faults_.push_back({{row, ".frame"}, what});
  faults.clear();
  checkWithin(*target, rule.frame, then, false, faults);
  for (const std::string& sibling : then.siblings) {
    if (!clipIn(rule.scene, sibling)) faults.push_back("no sibling " + sibling);
  }
  for (const std::string& what : faults) faults_.push_back({{row, ".then"}, what});
}

void TableCheck::checkTotals() {
  // Play begins in the first room without anything leading there. This and the next few entries
  // must be in the maps before the comparisons below.
  scenes_[Flags::firstRoom].insert(wholeLevel);
  if (!level_.spent.flag.empty()) flagsRead_[level_.spent.flag].insert({spentItems, "flag"});
  for (int item : level_.spent.items) items_[item].insert({spentItems, "items"});
  for (const Item& item : level_.items) {
    if (!item.view.empty()) scenes_[item.view].insert({{".items", numbered("item ", item.id), {item.name}}, "view"});
  }

  // Each cell that asks for the missing thing gets a fault of its own, so all the places to mend
  // are listed. The same holds for the flags, sounds and items below.
  for (const auto& [scene, askers] : scenes_) {
    if (scenery_.frameOf(scene) != 0) continue;
    for (const Cell& cell : askers) faults_.push_back({cell, "leads to " + scene + ", which is not drawn"});
  }
  for (const auto& [scene, frame] : scenery_.game().labels) {
    // Labels that are neither a room, a close-up nor a view need no way in.
    const bool reachable = !(isRoom(scene) || isCloseUp(scene) || isView(scene)) || scenes_.contains(scene);
    require(reachable, inDrawing(scene, "the scene"), "nothing leads here");
  }
  // Goes from readers to setters; a flag that is set and not read is no fault.
  for (const auto& [flag, askers] : flagsRead_) {
    if (flagsSet_.contains(flag)) continue;
    for (const Cell& cell : askers) faults_.push_back({cell, "reads the flag " + flag + ", which nothing sets"});
  }
  for (const auto& [cue, askers] : cues_) {
    if (module_.sounds.contains(cue)) continue;
    for (const Cell& cell : askers) faults_.push_back({cell, "plays the sound " + cue + ", which the module lacks"});
  }
  for (const auto& [item, askers] : items_) {
    if (level_.item(item)) continue;
    for (const Cell& cell : askers) faults_.push_back({cell, numbered("names item ", item) + ", which .items lacks"});
  }
}

// Two rows that set one flag are most often one row copied and not changed; a level may mean it, and says so.
void TableCheck::checkSharedFlags() {
  const std::set<std::string> shared(level_.sharedFlags.begin(), level_.sharedFlags.end());
  for (const auto& [flag, setters] : flagsSet_) {
    std::vector<Cell> rows;
    for (const Cell& cell : setters) {
      // A row counts once however many of its cells set the flag, as when a rule's .flag and .then
      // both do. Rows are told apart by name, so one pickup drawn in two scenes is also a single
      // row.
      if (std::ranges::none_of(rows, [&](const Cell& row) { return row.row.name == cell.row.name; }))
        rows.push_back(cell);
    }
    if (shared.contains(flag)) {
      // The message is built even when the rule holds, so rows[0] must exist; it does, as no flag
      // is in flagsSet_ without a setter.
      require(rows.size() > 1, {{".sharedFlags", "shared flags", {flag}}},
              "only " + rows[0].row.name + " sets " + flag);
      continue;
    }
    if (rows.size() < 2) continue;
    for (const Cell& row : rows) {
      std::string others;
      // With two rows this reads "as clip lid does", with three "as clip lid and rule 2 do", the
      // row's own name left out.
      for (const Cell& other : rows) {
        if (other.row.name != row.row.name) others += (others.empty() ? "" : " and ") + other.row.name;
      }
      const std::string verb = rows.size() > 2 ? " do" : " does";
      faults_.push_back({row, "sets " + flag + ", as " + others + verb + "; if both may, list it in .sharedFlags"});
    }
  }
  // The loop above walks the flags that are set, so a listed flag with no setter has to be caught
  // here.
  for (const std::string& flag : shared)
    require(flagsSet_.contains(flag), {{".sharedFlags", "shared flags", {flag}}}, "nothing sets " + flag);
}

// Checks what can be checked on one frame of one clip.
void TableCheck::checkWithin(const Timeline& clip, int frame, const Needs& needs, bool anyDepth, Faults& faults) {
  // Each child comes with the number of frames it must have. A missing child is reported once, and
  // one without a timeline is not measured.
  for (const auto& [name, frames] : needs.children) {
    const Layer* child = scenery_.find(clip, frame, name, anyDepth);
    const Timeline* timeline = child ? module_.timelineOf(*child) : nullptr;
    if (!child) faults.push_back("no " + name + numbered(" on frame ", frame));
    if (timeline && timeline->frames < frames) faults.push_back(name + numbered(" has no face ", frames));
  }
  // Labels and frames are asked of the whole clip, whatever the given frame.
  for (const std::string& label : needs.labels) {
    if (!clip.labels.contains(label)) faults.push_back("no label " + label);
  }
  for (int wanted : needs.frames) {
    if (wanted > clip.frames) faults.push_back(numbered("no frame ", wanted));
  }
}

// Keeps what a cell asks of the rest of the level, for the totals.
void TableCheck::record(const Needs& needs, const Cell& cell) {
  // Children, siblings, labels and frames are left out, as they are checked where the clip is at
  // hand.
  const std::pair<const std::set<std::string>*, Askers<std::string>*> names[] = {
      {&needs.flagsRead, &flagsRead_}, {&needs.flagsSet, &flagsSet_}, {&needs.scenes, &scenes_}, {&needs.cues, &cues_}};
  for (const auto& [asked, askers] : names) {
    for (const std::string& name : *asked) {
      // An empty name asks for nothing; kept, it would come back from checkTotals as a missing
      // scene, flag or sound.
      if (!name.empty()) (*askers)[name].insert(cell);
    }
  }
  for (int item : needs.items) items_[item].insert(cell);
}

// Null either when the path finds no layer or when the layer has no timeline; callers report both
// as missing.
const Timeline* TableCheck::clipIn(const std::string& scene, const std::string& path) const {
  const Layer* layer = scenery_.find(scenery_.game(), scenery_.frameOf(scene), path);
  return layer ? module_.timelineOf(*layer) : nullptr;
}

void TableCheck::require(bool holds, const Cell& cell, const std::string& what) {
  if (!holds) faults_.push_back({cell, what});
}

std::string summary(const TableFault& fault) {
  return fault.at.row.name + (fault.at.field.empty() ? "" : ", " + fault.at.field) + ": " + fault.what;
}

std::string describe(const TableFault& fault, int level) {
  const Row& row = fault.at.row;
  // A drawing is named as a whole file, while a table row is looked up by its section and quoted
  // words to give a line.
  const std::string where = row.section.empty()
                                ? "assets/levels/" + levelFolder(level) + "/" + row.quoted.front() + ".svg"
                                : LevelSource(level).where(row.section, row.quoted);
  return where + ": " + summary(fault);
}
