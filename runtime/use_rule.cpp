/*
 * Answers a press on a use target: upfun goes through the level's rules in table order and fires
 * the first one that holds, so of two fitting rules the earlier wins and the other does not run.
 * Without a fitting rule the press changes nothing here.
 */
#include "runtime/use_rule.h"

#include "runtime/visit.h"

namespace runtime {
namespace {

bool holds(const UseRule& rule, const Visit& visit, const std::string& pressed, Stack selected) {
  return rule.scene == visit.gameMc.label() && (rule.zone.empty() || rule.zone == pressed) &&
         visit.gameMc[rule.target].frame() == rule.frame && std::ranges::count(rule.items, selected.objectId) > 0 &&
         (rule.count == 0 || rule.count == selected.count) &&
         (rule.repeats || !visit.flags.holds(rule.flagFor(selected.objectId))) && visit.flags.allHold(rule.needs);
}

void fire(const UseRule& rule, Visit& visit, int item) {
  visit.playsound("fit");
  // Set before the behaviours run, so they find the flag already set.
  if (!rule.flag.empty()) visit.flags.set(rule.flagFor(item));
  if (!rule.keepsItem) rule.count > 0 ? visit.inventory.visiblefalse(item) : visit.inventory.rearrange1();
  if (rule.locksInput) visit.input.enablefalse();
  const Spot spot{visit, visit.gameMc[rule.target], 0, item};
  rule.then.empty() ? spot.playOn() : runAll(rule.then, spot);
}

}  // namespace

// "used#" with item 7 becomes "used7", one flag per item. Only the first '#' is replaced.
std::string UseRule::flagFor(int item) const {
  const std::size_t mark = flag.find('#');
  return mark == flag.npos ? flag : std::string(flag).replace(mark, 1, std::to_string(item));
}

void upfun(Visit& visit, const std::string& pressed) {
  const Stack selected = visit.inventory.selected();
  const auto& rules = visit.level.rules;
  const auto rule =
      std::ranges::find_if(rules, [&](const UseRule& each) { return holds(each, visit, pressed, selected); });
  if (rule != rules.end()) fire(*rule, visit, selected.objectId);
}

}  // namespace runtime
