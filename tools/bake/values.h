#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/geometry.h"

namespace bake {

// By name, dashes included.
using Parameters = std::map<std::string, std::string>;

// Works out every var(), calc(), mix(), lighter() and darker() in an attribute's value or a text.
std::string evaluate(const std::string& text, const Parameters& parameters);

// Replaces each `name(...)` in the text with what `replacement` makes of the part in brackets.
std::string replaceCalls(const std::string& text, const std::string& name,
                         const std::function<std::string(const std::string&)>& replacement);

engine::Color toColor(const std::string& text);

}  // namespace bake
