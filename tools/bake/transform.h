#pragma once

#include <string>
#include <vector>

#include "engine/geometry.h"

namespace bake {

// "translate(1 2) in" is a call with two numbers and a call with none.
struct Call {
  std::string name;
  std::vector<double> numbers;

  double at(std::size_t index, double otherwise) const { return index < numbers.size() ? numbers[index] : otherwise; }
};

std::vector<Call> toCalls(const std::string& text);

engine::Matrix rotation(double degrees);
engine::Matrix verticalSkew(double degrees);

// To and from the value of SVG's transform attribute.
engine::Matrix toMatrix(const std::string& transform);
std::string fromMatrix(const engine::Matrix& matrix);

engine::Rect toRect(const std::string& text);

}  // namespace bake
