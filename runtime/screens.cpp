/*
 * Ties code to the frames of the game clip, so that entering a labelled frame runs the matching
 * screen. bindScreens gives each label one handler: a fixed one for the title, the game's set-up
 * and the ending, or sceneHandler for the rest. The title leads to "game", which starts the bar
 * and moves on to a room. The functions that list needs read the same fittings as the handlers, so
 * a changed button name reaches both.
 */
#include "runtime/screens.h"

#include "runtime/links.h"
#include "runtime/visit.h"

namespace runtime {

using engine::Pointer;

namespace {

// How the two kinds differ on the title and in the bar.
struct Fittings {
  std::string playButton;
  std::string continueButton;
  Pointer titleEvent;
  std::string titleCue;
  Behaviours titleLinks;
  Behaviours barLinks;
};

Fittings fittingsOf(const Level& level) {
  const auto playButton = [&](const char* usual) { return level.playButton.empty() ? usual : level.playButton; };
  if (level.kind == Kind::FrameBound) {
    return {playButton("play_btn"), "load_btn", Pointer::Click, "but1", {Link{"more_btn", Page::Site, "but1"}}};
  }
  const Link store{"Google_play", Page::App, "", Pointer::Press};
  return {playButton("btnPlay"),
          "btnContinue",
          Pointer::Press,
          "",
          {Link{"mcMoreGames", Page::Site, "", Pointer::Press}, store},
          {Link{"WalkThroughMc", Page::Walkthrough}, Link{"commentMc", Page::Hint},
           Link{"talvorgamesbtn", Page::Site, "", Pointer::Press},
           Link{"facebook_btn", Page::Social, "", Pointer::Press}, store}};
}

void startHandler(Visit& visit) {
  const Fittings fittings = fittingsOf(visit.level);
  const bool saved = visit.flags.saved();
  saved ? visit.flags.sharedfun() : visit.flags.resets();
  // Builds the handler of either button. The cue is copied because the fittings end with
  // startHandler. Erasing comes before the jump, since the set-up of "game" reads the flags to
  // arrange the inventory and choose the room.
  const auto enter = [&visit, cue = fittings.titleCue](bool erase) {
    return [&visit, cue, erase] {
      visit.playsound(cue);
      if (erase) visit.flags.erase();
      visit.gameMc.gotoAndStop("game");
    };
  };
  // Play drops a saved game. Without one, it erases only if the level asks for that; Continue
  // leaves the flags as they are.
  arm(visit.gameMc[fittings.playButton], fittings.titleEvent, enter(saved || visit.level.playErasesUnsavedGame));
  arm(visit.gameMc[fittings.continueButton], fittings.titleEvent, enter(false));
  visit.gameMc[fittings.continueButton].setVisible(saved);
  runAll(fittings.titleLinks, {visit, visit.gameMc});
  runAll(visit.level.title, {visit, visit.gameMc});
  // Play leads to the first room, Continue to where the game was left.
  visit.gameMc.foresee([&visit] { return std::vector<std::string>{Flags::firstRoom, visit.flags.currentlabel()}; });
}

void startgame(Visit& visit) {
  const engine::Clip& gameMc = visit.gameMc;
  visit.inventory.arrangeinventary(visit.flags.saved());
  visit.router.inerwindowfun();
  visit.router.start();
  visit.inventoryBar.start();
  visit.soundButtons.start();
  runAll(fittingsOf(visit.level).barLinks, {visit, gameMc});
  runAll(visit.level.buttons, {visit, gameMc});

  // The scene is entered last, when the inventory, router and bar have been started. A remembered
  // label counts only if it is a room or close-up that the clip has: one with frameOf 0 falls back
  // to the first room.
  const std::string resumed = visit.flags.currentlabel();
  const bool exists = (isRoom(resumed) || isCloseUp(resumed)) && gameMc.frameOf(resumed) != 0;
  gameMc.gotoAndStop(exists ? resumed : Flags::firstRoom);
}

void gameHandler(Visit& visit) {
  // pause_fun takes the visibility of pauseBg as its state, so hiding it here makes the first
  // press a pause.
  for (const char* name : {"name_txt", "tweenMc", "pauseBg"}) visit.gameMc[name].setVisible(false);
  if (visit.level.kind == Kind::LabelBound) return startgame(visit);
  visit.gameMc.after(visit.level.setUpDelay, [&visit] { startgame(visit); });
}

// A tint plays at every change of scene, so its picture is kept ready for the next one.
void foreseeTints(Visit& visit) {
  const auto tinted = [] { return std::vector<std::string>{"tinted"}; };
  if (visit.level.kind == Kind::LabelBound) visit.gameMc["fade"].foresee(tinted);
  if (visit.level.flashes) visit.gameMc["lighting"].foresee(tinted);
}

// Serves every label without a fixed screen. The lock is released first and the scene's own
// behaviours run last, so a behaviour that locks input is not undone here.
void sceneHandler(Visit& visit) {
  const Level& level = visit.level;
  const std::string label = visit.gameMc.label();
  // The animation that held the lock went with the last scene.
  visit.input.enabletrue();
  // A view does not replace the remembered label, which keeps naming the last scene that was not a
  // view.
  if (!isView(label)) {
    visit.flags.setCurrentLabel(label);
    if (level.kind == Kind::LabelBound) visit.flags.markSaved();
  }
  for (const char* name : {"backbtn", "closeBtn"}) visit.gameMc[name].setHandCursor(true);
  for (const ClipRule& rule : level.clips) rule.bind(visit);
  if (level.flashes) playOnce(visit.gameMc["lighting"]);
  foreseeTints(visit);
  if (level.scenes.contains(label)) runAll(level.scenes.at(label), {visit, visit.gameMc});
}

void congHandler(Visit& visit) {
  visit.input.enabletrue();
  visit.input.setFlying(false);
  visit.machine.audio.stopAll();
  visit.flags.erase();
}

}  // namespace

void bindScreens(Visit& visit) {
  const engine::Clip& gameMc = visit.gameMc;
  const std::map<std::string, void (*)(Visit&)> fixedScreens{
      {"talvorpage", [](Visit& visit) { visit.gameMc.gotoAndStop("start"); }},
      {"start", startHandler},
      {"game", gameHandler},
      {"end", congHandler}};
  // Goes by the labels that the clip has, so a fixed screen it lacks is simply not bound. The
  // handler is copied into the action, as the map ends with this call; the visit is held by
  // reference and must outlive the binding.
  for (const std::string& label : gameMc.labels()) {
    const auto handler = fixedScreens.contains(label) ? fixedScreens.at(label) : sceneHandler;
    gameMc.bind(gameMc.frameOf(label), [&visit, handler] { handler(visit); });
  }
}

std::pair<std::string, std::string> titleButtons(const Level& level) {
  const Fittings fittings = fittingsOf(level);
  return {fittings.playButton, fittings.continueButton};
}

Needs titleNeeds(const Level& level) {
  const Fittings fittings = fittingsOf(level);
  Needs needs{.cues = {fittings.titleCue}, .children = {{fittings.playButton}, {fittings.continueButton}}};
  listAll(fittings.titleLinks, level, needs);
  listAll(level.title, level, needs);
  return needs;
}

Needs barNeeds(const Level& level) {
  // Cues such as "but1" and "fit" are written out where they are played, so a cue added there has
  // to be added here by hand.
  Needs needs{.cues = {level.backCue, level.pieceCue, "but", "but1", "short", "close", "fit", "itemcollect"}};
  for (const char* name : {"name_txt", "pauseBg", "mutebtn", "pausebtn", "upbtn", "downbtn"})
    needs.children.push_back({name});
  for (const Item& item : level.items) needs.children.push_back({"tweenMc", item.id});
  listAll(fittingsOf(level).barLinks, level, needs);
  listAll(level.buttons, level, needs);
  return needs;
}

}  // namespace runtime
