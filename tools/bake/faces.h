#pragma once

#include "bake/element.h"

// A set of faces is a group whose children are a dial's symbols or a level's items.
namespace bake {

void keepOneFace(Element& set, const std::string& number);

// Puts the listed children ("all", "1-6", "3 1 2") on frames 1, 2, 3... and drops the others.
void spreadFaces(Element& set, const std::string& list);

}  // namespace bake
