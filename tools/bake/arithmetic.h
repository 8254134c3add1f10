#pragma once

#include <string>

namespace bake {

// The value of a sum with + - * / % and brackets.
double calculate(const std::string& sum);

}  // namespace bake
