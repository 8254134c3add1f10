/*
 * Turns stored values into JSON text and back, a list as a flat array and anything else as a
 * single scalar. Reading reports bad text by an empty result and never by a parse exception.
 */
#include "platform/value_text.h"

#include <limits>
#include <nlohmann/json.hpp>

namespace platform {
namespace {

using nlohmann::json;

struct ToJson {
  json operator()(const auto& scalar) const { return scalar; }
  json operator()(const engine::List& list) const {
    json array = json::array();
    for (const engine::Scalar& element : list) array.push_back(std::visit(*this, element));
    return array;
  }
};

template <typename Variant>
std::optional<Variant> scalarOf(const json& in) {
  if (in.is_boolean()) return in.get<bool>();
  if (in.is_number()) return in.get<double>();
  // The counterpart of writing, where the JSON library puts null for a number that is NaN.
  if (in.is_null()) return std::numeric_limits<double>::quiet_NaN();
  if (in.is_string()) return in.get<std::string>();
  return {};
}

}  // namespace

std::string toText(const engine::Value& value) {
  // Bytes that are not valid UTF-8 become replacement characters; by default `dump` would throw on
  // them.
  return std::visit(ToJson(), value).dump(-1, ' ', false, json::error_handler_t::replace);
}

std::optional<engine::Value> fromText(const std::string& text) {
  // Text that does not parse gives a discarded value, which is of none of the types that
  // `scalarOf` accepts.
  const json in = json::parse(text, nullptr, false);
  if (!in.is_array()) return scalarOf<engine::Value>(in);
  engine::List list;
  for (const json& element : in) {
    const auto scalar = scalarOf<engine::Scalar>(element);
    // One nested array or object refuses the whole list, so no shortened list is returned.
    if (!scalar) return {};
    list.push_back(*scalar);
  }
  return list;
}

}  // namespace platform
