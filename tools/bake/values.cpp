/*
 * Works out the functions in a text and gives back plain text. evaluate() fills in parameters
 * first, since their values may hold calculations or colours, then does the sums, then mixes
 * colours, whose percentages may come from those sums. All three steps use replaceCalls(), which
 * finds the outermost calls of one name and leaves anything nested in them to the replacement.
 */
#include "bake/values.h"

#include <cmath>

#include "bake/arithmetic.h"
#include "bake/error.h"
#include "bake/words.h"

namespace bake {
namespace {

std::size_t closingBracket(const std::string& text, std::size_t opening) {
  int depth = 0;
  // The count must start on the opening bracket itself; anywhere else it would be 0 at once.
  for (std::size_t at = opening; at < text.size(); ++at) {
    depth += (text[at] == '(') - (text[at] == ')');
    if (depth == 0) return at;
  }
  throw BadValue("a bracket is not closed in '" + text + "'");
}

std::string substitute(const std::string& text, const Parameters& parameters) {
  return replaceCalls(text, "var", [&](const std::string& inside) {
    // The first comma parts the name from the fallback, so a fallback may have commas of its own,
    // as in "var(--a, mix(#fff, #000, 50%))".
    const std::size_t comma = inside.find(',');
    const std::string name = trimmed(inside.substr(0, comma));
    // The value goes in as it stands; a fallback, in contrast, has its own parameters filled in.
    if (const auto found = parameters.find(name); found != parameters.end()) return found->second;
    if (comma == inside.npos) throw BadValue("the parameter " + name + " has no value");
    return substitute(trimmed(inside.substr(comma + 1)), parameters);
  });
}

std::string mixed(engine::Color from, engine::Color to, const std::string& percent) {
  // The percent sign may be missing, and shares outside 0 to 100 count as the nearest end.
  const double share = std::clamp(toNumber(percent.substr(0, percent.find('%'))) / 100, 0.0, 1.0);
  engine::Color color = 0;
  // Red, green and blue are mixed one by one. Halfway from #000000 to #ffffff each is 127.5,
  // rounded to 128, which gives #808080.
  for (int shift : {16, 8, 0}) color |= std::lround(std::lerp(from >> shift & 255, to >> shift & 255, share)) << shift;
  char text[12];
  std::snprintf(text, sizeof text, "#%06x", color);
  return text;
}

std::string mixColors(const std::string& text) {
  const auto arguments = [](const std::string& inside, std::size_t count) {
    // Nested colour calls are worked out before splitting, as their own separators would otherwise
    // count as this call's.
    const auto words = split(mixColors(inside));
    if (words.size() != count) throw BadValue("'" + inside + "' is not " + std::to_string(count) + " arguments");
    return words;
  };
  const auto towards = [&](engine::Color end) {
    // The colour is captured by value because this function outlives the call that made it.
    return [&arguments, end](const std::string& inside) {
      const auto words = arguments(inside, 2);
      return mixed(toColor(words[0]), end, words[1]);
    };
  };
  const std::string shaded = replaceCalls(replaceCalls(text, "lighter", towards(0xffffff)), "darker", towards(0));
  return replaceCalls(shaded, "mix", [&](const std::string& inside) {
    const auto words = arguments(inside, 3);
    return mixed(toColor(words[0]), toColor(words[1]), words[2]);
  });
}

std::string calculateAll(const std::string& text) {
  // Inner sums go first: calc(2 * calc(1 + 2)) becomes 2 * 3 and then 6.
  return replaceCalls(text, "calc",
                      [](const std::string& inside) { return fromNumber(calculate(calculateAll(inside))); });
}

}  // namespace

std::string replaceCalls(const std::string& text, const std::string& name,
                         const std::function<std::string(const std::string&)>& replacement) {
  std::string result;
  std::size_t done = 0;
  for (std::size_t at; (at = text.find(name + "(", done)) != text.npos;) {
    const std::size_t opening = at + name.size();
    const std::size_t closing = closingBracket(text, opening);
    result += text.substr(done, at - done) + replacement(text.substr(opening + 1, closing - opening - 1));
    // The search goes on behind the closing bracket in the original text, so what a replacement
    // returns is not searched again.
    done = closing + 1;
  }
  return result + text.substr(done);
}

std::string evaluate(const std::string& text, const Parameters& parameters) {
  return text.find('(') == text.npos ? text : mixColors(calculateAll(substitute(text, parameters)));
}

engine::Color toColor(const std::string& text) {
  const bool isHex = text.starts_with('#') && text.find_first_not_of("0123456789abcdefABCDEF", 1) == text.npos;
  // Each digit is doubled, so #f80 is read as #ff8800.
  if (isHex && text.size() == 4) return toColor({'#', text[1], text[1], text[2], text[2], text[3], text[3]});
  if (!isHex || text.size() != 7) throw BadValue("'" + text + "' is not a colour like #rgb or #rrggbb");
  return std::stoul(text.substr(1), nullptr, 16);
}

}  // namespace bake
