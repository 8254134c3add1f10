/*
 * Writes elements as SVG markup and keeps definitions under ids digested from that markup.
 * Definitions::add stores equal definitions once, and neededBy later searches finished markup for
 * those ids and gathers what they stand for, including definitions that are mentioned only by
 * other definitions. Both sides depend on idPrefix, which marks the ids to look for.
 */
#include "bake/element.h"

#include "bake/transform.h"
#include "bake/words.h"

namespace bake {
namespace {

constexpr std::string_view idPrefix = "def-";

std::string escaped(const std::string& text) {
  std::string result;
  for (char each : text) {
    // A closing angle bracket or single quote may stay, since attribute values are written in
    // double quotes.
    if (each == '<' || each == '&' || each == '"') {
      result += "&#" + std::to_string(static_cast<int>(each)) + ";";
    } else {
      result += each;
    }
  }
  return result;
}

std::string openTag(const std::string& tag, const Attributes& attributes, const engine::Matrix& transform) {
  std::string markup = "<" + tag;
  // The map gives the attributes in order of name, so equal elements yield equal markup, on which
  // the digests rely.
  for (const auto& [name, value] : attributes) markup += " " + name + "=\"" + escaped(value) + "\"";
  if (transform != engine::Matrix{}) markup += " transform=\"" + fromMatrix(transform) + "\"";
  return markup + ">";
}

}  // namespace

const std::string* Element::direction(const std::string& name) const {
  const auto found = directions.find(name);
  return found == directions.end() ? nullptr : &found->second;
}

bool Element::isStill() const {
  return directions.empty() && std::ranges::all_of(children, &Element::isStill);
}

std::string Definitions::add(Element definition) {
  // Digested before the id is set, so that an equal definition added later arrives at the same id.
  const std::string id = std::string(idPrefix) + digest(toMarkup(definition));
  definition.attributes["id"] = id;
  if (!markupById_.contains(id)) markupById_[id] = toMarkup(definition);
  return id;
}

std::string Definitions::neededBy(const std::string& markup) const {
  // A set, so that each definition is written once, in order of id.
  std::set<std::string> ids;
  collect(markup, ids);
  std::string needed;
  for (const std::string& id : ids) needed += markupById_.at(id);
  return needed;
}

void Definitions::collect(const std::string& markup, std::set<std::string>& ids) const {
  const std::string mention = "#" + std::string(idPrefix);
  for (std::size_t at = markup.find(mention); at != markup.npos; at = markup.find(mention, at + 1)) {
    // Cuts out the id between the # and the next bracket or quote: url(#def-12) gives def-12. If
    // neither follows, the rest of the markup is taken.
    const auto found = markupById_.find(markup.substr(at + 1, markup.find_first_of(")\"", at) - at - 1));
    // Follows an id only the first time it is met, so definitions that refer to each other in a
    // ring cannot recurse for ever. Unknown ids are passed over.
    if (found != markupById_.end() && ids.insert(found->first).second) collect(found->second, ids);
  }
}

std::string openGroup(const Attributes& attributes, const engine::Matrix& transform) {
  return openTag("g", attributes, transform);
}

std::string toMarkup(const Element& element) {
  // Text has no tag, so its attributes and children are not written.
  if (element.tag.empty()) return escaped(element.text);
  std::string markup = openTag(element.tag, element.attributes, element.transform);
  for (const Element& child : element.children) markup += toMarkup(child);
  return markup + "</" + element.tag + ">";
}

}  // namespace bake
