/*
 * Turns the text of transforms into matrices and back. toCalls() splits a text into names with
 * their numbers, and toMatrix() multiplies the matrices of these calls from left to right, so the
 * call written last acts on a point first. Angles are in degrees throughout, and text that cannot
 * be read throws BadValue.
 */
#include "bake/transform.h"

#include <charconv>
#include <cmath>
#include <numbers>

#include "bake/error.h"
#include "bake/words.h"

namespace bake {

using engine::Matrix;

namespace {

double radians(double degrees) {
  return degrees * std::numbers::pi / 180;
}

// SVG lets a sign part two numbers, as in "translate(4-2)".
std::vector<double> toPackedNumbers(const std::string& text) {
  std::vector<double> numbers;
  for (std::size_t at = 0; (at = text.find_first_not_of(" ,+\t\n", at)) != text.npos;) {
    // Reading stops at the first character that cannot belong to the number, so "4-2" gives 4 and
    // then -2. A plus sign is skipped above because from_chars does not accept one.
    const auto [end, error] = std::from_chars(text.data() + at, text.data() + text.size(), numbers.emplace_back());
    if (error != std::errc()) throw BadValue("'" + text + "' is not a list of numbers");
    at = end - text.data();
  }
  return numbers;
}

Matrix toMatrix(const Call& call) {
  const auto& [name, n] = call;
  if (n.empty()) throw BadValue("the transform '" + name + "' has no numbers");
  if (name == "translate") return Matrix::translation(n[0], call.at(1, 0));
  // A single number scales both ways, while a translation without a second number leaves y alone.
  if (name == "scale") return Matrix::scaling(n[0], call.at(1, n[0]));
  if (name == "skewX") return {1, 0, std::tan(radians(n[0])), 1, 0, 0};
  if (name == "skewY") return verticalSkew(n[0]);
  if (name == "matrix" && n.size() == 6) return {n[0], n[1], n[2], n[3], n[4], n[5]};
  if (name != "rotate") throw BadValue("unknown transform '" + name + "'");
  const Matrix toCentre = Matrix::translation(call.at(1, 0), call.at(2, 0));
  // The centre is moved to the origin, turned and moved back. For "rotate(90 10 0)" the point (11,
  // 0) goes to (1, 0), (0, 1) and then (10, 1). Without a centre the turn is about the origin.
  return toCentre * rotation(n[0]) * toCentre.inverted();
}

}  // namespace

std::vector<Call> toCalls(const std::string& text) {
  std::vector<Call> calls;
  for (std::size_t at = 0; (at = text.find_first_not_of(" ,\t\n", at)) != text.npos;) {
    const std::size_t end = std::min(text.find_first_of(" (", at), text.size());
    Call& call = calls.emplace_back(Call{text.substr(at, end - at)});
    at = end;
    // A word without a bracket becomes a call with no numbers. For the last word, text[end] is the
    // closing null character, so it ends here too.
    if (text[end] != '(') continue;
    at = text.find(')', end);
    if (at == text.npos) throw BadValue("a bracket is not closed in '" + text + "'");
    call.numbers = toPackedNumbers(text.substr(end + 1, at - end - 1));
    ++at;
  }
  return calls;
}

Matrix rotation(double degrees) {
  const double cosine = std::cos(radians(degrees));
  const double sine = std::sin(radians(degrees));
  // The numbers are in SVG's order, by columns. As y points down, a positive angle turns
  // clockwise.
  return {cosine, sine, -sine, cosine, 0, 0};
}

Matrix verticalSkew(double degrees) {
  // Points move down in proportion to x: at 45 degrees (1, 0) goes to (1, 1).
  return {1, std::tan(radians(degrees)), 0, 1, 0, 0};
}

Matrix toMatrix(const std::string& transform) {
  Matrix matrix;
  for (const Call& call : toCalls(transform)) matrix = matrix * toMatrix(call);
  return matrix;
}

std::string fromMatrix(const Matrix& m) {
  std::string text = "matrix(";
  for (double number : {m.a, m.b, m.c, m.d, m.tx, m.ty}) text += fromNumber(number) + " ";
  // The space after the last number becomes the bracket.
  text.back() = ')';
  return text;
}

engine::Rect toRect(const std::string& text) {
  const auto n = toNumbers(text, 4, 4);
  return {n[0], n[1], n[2], n[3]};
}

}  // namespace bake
