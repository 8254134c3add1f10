#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "bake/error.h"
#include "engine/geometry.h"

namespace bake {

using Attributes = std::map<std::string, std::string>;

// An SVG element with every reference, parameter and repeat worked out.
struct Element {
  std::string tag;   // Empty for text.
  std::string text;  // For text.
  Attributes attributes;
  engine::Matrix transform;
  Attributes directions;  // The timeline attributes, without their "q:".
  std::vector<Element> children;
  Where where;

  const std::string* direction(const std::string& name) const;
  // True if neither it nor anything in it has directions.
  bool isStill() const;
};

// Gradients, patterns, filters, masks and clip paths, each under an id made from its content.
class Definitions {
 public:
  std::string add(Element definition);
  // The markup of every definition that `markup` refers to, directly or not.
  std::string neededBy(const std::string& markup) const;

 private:
  void collect(const std::string& markup, std::set<std::string>& ids) const;

  std::map<std::string, std::string> markupById_;
};

// A group's opening tag with these attributes, and the markup of a whole element. Directions are left out.
std::string openGroup(const Attributes& attributes, const engine::Matrix& transform);
std::string toMarkup(const Element& element);

}  // namespace bake
