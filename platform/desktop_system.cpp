/*
 * Serves the engine's system calls through SDL, standard error and the C library's clock. A link
 * without a scheme is taken as a file of the installation and becomes a file address; a failure to
 * open is only logged.
 */
#include "platform/desktop_system.h"

#include <SDL.h>

#include <cctype>
#include <ctime>
#include <iostream>

namespace platform {
namespace {

bool hasScheme(std::string_view link) {
  const std::size_t colon = link.find(':');
  // The colon must come before any slash, so "a/b:c" is a path. Without a slash, npos exceeds
  // every position, and "mailto:x" passes.
  return colon != link.npos && colon < link.find('/') && std::isalpha(static_cast<unsigned char>(link.front()));
}

std::string percentEncoded(std::string_view path) {
  constexpr char digits[] = "0123456789ABCDEF";
  std::string encoded;
  // Unsigned, so that bytes above 127 suit isalnum and index the digits properly. A space, 32,
  // becomes "%20".
  for (const unsigned char byte : path) {
    if (std::isalnum(byte) || std::string_view("/-._~").find(byte) != std::string_view::npos) {
      encoded += byte;
    } else {
      encoded += {'%', digits[byte / 16], digits[byte % 16]};
    }
  }
  return encoded;
}

}  // namespace

void DesktopSystem::openLink(std::string_view link) {
  const std::string address = addressOf(link, installation_);
  if (SDL_OpenURL(address.c_str()) != 0) log("Cannot open " + address + ": " + SDL_GetError());
}

void DesktopSystem::log(std::string_view line) {
  std::cerr << line << '\n';
}

int DesktopSystem::dayOfMonth() {
  return localDayOfMonth();
}

bool DesktopSystem::copyToClipboard(const std::string& text) {
  return SDL_SetClipboardText(text.c_str()) == 0;
}

std::string addressOf(std::string_view link, const std::filesystem::path& installation) {
  return hasScheme(link) ? std::string(link) : "file://" + percentEncoded((installation / link).string());
}

int localDayOfMonth() {
  const std::time_t now = std::time(nullptr);
  return std::localtime(&now)->tm_mday;
}

}  // namespace platform
