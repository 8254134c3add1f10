#include "platform/folders.h"

#include <SDL.h>

#include "platform/owned.h"

namespace platform {
namespace {

std::filesystem::path takePath(char* text) {
  const Owned<char, SDL_free> owner(text);
  return text ? text : "";
}

}  // namespace

Installation Installation::besideExecutable() {
  return {takePath(SDL_GetBasePath())};
}

std::filesystem::path userDataFolder() {
  return takePath(SDL_GetPrefPath("", "quenmire"));
}

}  // namespace platform
