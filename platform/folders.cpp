#include "platform/folders.h"

#include <SDL.h>

#include <cstdlib>

#include "platform/owned.h"

namespace platform {
namespace {

std::filesystem::path takePath(char* text) {
  const Owned<char, SDL_free> owner(text);
  return text ? text : "";
}

// Where SDL would have made it, so that the player can be told which folder failed.
std::filesystem::path intendedDataFolder() {
  const char* data = std::getenv("XDG_DATA_HOME");
  if (data && *data) return std::filesystem::path(data) / "quenmire";
  const char* home = std::getenv("HOME");
  return home && *home ? std::filesystem::path(home) / ".local/share/quenmire" : "";
}

}  // namespace

Installation Installation::besideExecutable() {
  return {takePath(SDL_GetBasePath())};
}

std::filesystem::path userDataFolder() {
  const std::filesystem::path made = takePath(SDL_GetPrefPath("", "quenmire"));
  return made.empty() ? intendedDataFolder() : made;
}

}  // namespace platform
