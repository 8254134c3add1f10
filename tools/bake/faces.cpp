/*
 * Picks children out of a set by number, counting from 1. Both functions first go down to the
 * innermost group, so a set behind a use or a single repeated element works like a plain one, and
 * then replace that group's children with copies.
 */
#include "bake/faces.h"

#include "bake/words.h"

namespace bake {
namespace {

Element faceOf(const Element& set, const std::string& number) {
  const int index = toInteger(number) - 1;
  if (index < 0 || index >= std::ssize(set.children)) {
    throw BadValue("no face " + number + " among " + std::to_string(set.children.size()));
  }
  return set.children[index];
}

// A set may itself be only a `use` of the real one, or hold nothing but one repeated element.
Element& innermost(Element& set) {
  const bool wraps =
      set.children.size() == 1 && set.children.front().children.size() > 0 && set.children.front().tag == "g";
  return wraps ? innermost(set.children.front()) : set;
}

}  // namespace

void keepOneFace(Element& set, const std::string& number) {
  Element& faces = innermost(set);
  faces.children = {faceOf(faces, number)};
}

void spreadFaces(Element& set, const std::string& list) {
  Element& faces = innermost(set);
  std::vector<Element> frames;
  for (const std::string& number :
       spellOutRanges(list == "all" ? "1-" + std::to_string(faces.children.size()) : list)) {
    // The frame is the place in the list: with "3 1 2", child 3 shows on frame 1. faceOf copies,
    // so one child may be listed twice.
    frames.push_back({.tag = "g", .directions = {{"on", std::to_string(frames.size() + 1)}}, .where = set.where});
    frames.back().children.push_back(faceOf(faces, number));
  }
  faces.children = std::move(frames);
}

}  // namespace bake
