#include "runtime/links.h"

#include "runtime/visit.h"
#include "settings/settings.h"

namespace runtime {
namespace {

std::string addressOf(Page page, int level) {
  switch (page) {
    case Page::Site:
      return settings::site_url;
    case Page::App:
      return settings::app_url;
    case Page::Social:
      return settings::socialPage;
    case Page::Walkthrough:
      return settings::walk_url(level);
    case Page::Hint:
      break;
  }
  return settings::hint_url(level);
}

}  // namespace

void Link::run(const Spot& spot) const {
  const auto open = [*this, &visit = spot.visit] {
    visit.playsound(cue);
    visit.machine.system.openLink(addressOf(page, visit.number));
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
