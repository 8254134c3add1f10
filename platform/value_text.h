#pragma once

#include <optional>
#include <string>

#include "engine/store.h"

// Stored values as JSON, in which an unset number is null.
namespace platform {

std::string toText(const engine::Value& value);
// None if the text is no such value.
std::optional<engine::Value> fromText(const std::string& text);

}  // namespace platform
