/*
 * Arms the buttons that lead out of the game. A link resolves its address once, as its spot is
 * run, and hands it to the system on the pointer event. The walkthrough button calls the parent
 * host instead. The list methods name the children and cues that the same buttons rely on.
 */
#include "runtime/links.h"

#include "runtime/visit.h"
#include "settings/settings.h"

namespace runtime {
namespace {

// "" for none.
std::string addressOf(Page page, int level) {
  const settings::Links links = settings::linksOf(level);
  switch (page) {
    case Page::Site:
      return links.site;
    case Page::App:
      return links.app;
    case Page::Social:
      return links.social;
    case Page::Games:
      return links.games;
    case Page::Walkthrough:
      return settings::walk_url(level);
    case Page::Hint:
      break;
  }
  return settings::hint_url(level);
}

}  // namespace

void Link::run(const Spot& spot) const {
  const std::string address = addressOf(page, spot.visit.number);
  if (address.empty()) return;
  // The link is copied into the handler with its cue and address, but the visit is held by
  // reference and must outlive it.
  const auto open = [*this, address, &visit = spot.visit] {
    visit.playsound(cue);
    visit.machine.system.openLink(address);
  };
  arm(spot.clip.find(button), event, open);
}

void Link::list(const Level&, Needs& needs) const {
  needs.children.push_back({button});
  needs.cues.insert(cue);
}

void WalkthroughButton::run(const Spot& spot) const {
  engine::LevelHost* theParent = spot.visit.theParent;
  if (theParent) onPress(spot.clip.find(button), [theParent] { theParent->walkthrough_Func(); });
}

void WalkthroughButton::list(const Level&, Needs& needs) const {
  needs.children.push_back({button});
}

}  // namespace runtime
