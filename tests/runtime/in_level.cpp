/*
 * Builds a throwaway level out of short markup strings and drives it by clicks and a clock moved
 * by hand. A test fills level and scenes first, then calls play or resume; both go through load,
 * which bakes the strings and starts a visit. Committed progress lives in saves, which outlasts a
 * load, so a test can drop a game and take it up again.
 */
#include "in_level.h"

#include "bake/words.h"
#include "runtime/screens.h"

namespace {

// Ids run from 2 to 29. A slot shows an item by standing on the frame of its id, hence the 30
// frames of pos#.
constexpr int itemIds = 30;

constexpr char frame[] = R"x(
<g q:clip="gameMc">
  <g q:scenes="talvorpage start game main* zoom* iner* end"/>
  <g q:on="start" q:clip="var(--i)" q:repeat="play_btn load_btn btnPlay btnContinue gamesLink" q:step="60 0" q:area="0 0 50 50"/>
  <g q:on="main* zoom* iner*" q:clip="var(--i)" q:repeat="fade lighting" q:frames="4"/>
  <g q:on="zoom*" q:clip="backbtn" q:area="0 430 50 50"/>
  <g q:on="iner*" q:clip="closeBtn" q:area="0 430 50 50"/>
  <g q:on="game main* zoom* iner*">
    <g q:clip="inv_mc" q:mask="740 0 60 240">
      <g q:clip="pos#" q:repeat="1-20" q:step="0 60" q:frames="30" q:area="740 0 60 60"><g q:clip="b" q:frames="2"/><text q:field="txt"/></g>
    </g>
    <g q:clip="var(--i)" q:repeat="upbtn downbtn mutebtn pausebtn WalkThroughMc own" q:step="60 0" q:frames="2" q:area="100 430 50 50"/>
    <g q:clip="tweenMc" q:frames="30"/>
    <g q:clip="name_txt"><text q:field="txt"/></g>
    <g q:clip="pauseBg"><g q:clip="btn" q:area="600 430 50 50"/></g>
  </g>
</g>)x";

}  // namespace

std::string InLevel::thing(const std::string& name, const std::string& attributes, const std::string& inside) {
  const int place = placesTaken++;
  // Fourteen places to a row, 50 units apart for areas of 48, so neighbours do not overlap: place
  // 16 lands at 100 50.
  const std::string origin = std::to_string(place % 14 * 50) + " " + std::to_string(place / 14 * 50);
  return "<g q:clip='" + name + "' q:area='0 0 48 48' transform='translate(" + origin + ")' " + attributes + ">" +
         inside + "</g>";
}

std::string InLevel::pieces(const std::string& prefix, int count, int faces) {
  std::string all;
  for (int number = 1; number <= count; ++number) {
    all += thing(runtime::numbered(prefix, number), "q:on='1' q:frames='" + std::to_string(faces) + "'");
  }
  return all;
}

std::string InLevel::clip(const std::string& name, int frames, const std::string& inside) {
  return "<g q:clip='" + name + "' q:labels='p1=2' q:frames='" + std::to_string(frames) + "'>" + inside + "</g>";
}

void InLevel::load() {
  for (int id = 2; id < itemIds; ++id) {
    if (!level.item(id)) level.items.push_back({id, runtime::numbered("Item ", id)});
  }
  std::map<std::string, std::string> files{{"module.svg", frame}};
  for (const auto& [label, content] : scenes) files[label + ".svg"] = content;
  // The old stage goes before the stores its visit was given. The visit is replaced too, so keep
  // nothing fetched from it across a load.
  stage.emplace();
  stores.emplace(saves);
  const engine::Clip root = stage->root().attach(support::bakeSketches(files), "level1");
  visit =
      runtime::Visit::start(level, number, root, {*stores, audio, noModules, system}, hosted ? this : nullptr).get();
  wait(0);
}

void InLevel::play() {
  load();
  tap(runtime::titleButtons(level).first);
}

void InLevel::resume() {
  load();
  tap(runtime::titleButtons(level).second);
}

void InLevel::tap(const std::string& paths) {
  for (const std::string& path : bake::split(paths)) {
    // A failed ASSERT leaves only tap; the calling test goes on.
    ASSERT_TRUE(click(path)) << "no tap reaches " << path << " in " << scene();
    wait(2000);
  }
}

void InLevel::wait(double ms) {
  // The first commit stores what clicks have done, the second what the passing time has done, so
  // wait(0) is enough to store a click.
  stores->commit();
  stage->advance(ms);
  stores->commit();
}

std::string InLevel::carried() const {
  std::string text;
  for (const auto& [id, count] : visit->inventory.stacks())
    text += std::to_string(id) + "x" + std::to_string(count) + " ";
  return bake::trimmed(text);
}

void InLevel::saveCarrying(const std::vector<runtime::Stack>& stacks) {
  saved()["saved"] = std::string("saved");
  // Slots count from 1: {{2, 1}, {3, 1}} writes inv1 as true, 1, 2, 1 and inv2 as true, 2, 3, 1.
  // Records of higher slots stay as they were.
  for (int slot = 1; const auto& [id, count] : stacks) {
    saved()[runtime::numbered("inv", slot)] = engine::List{true, 1.0 * slot, 1.0 * id, 1.0 * count};
    ++slot;
  }
}
