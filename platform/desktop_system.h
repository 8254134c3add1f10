#pragma once

#include <filesystem>

#include "engine/machine.h"

namespace platform {

// The browser, standard error, the calendar and the clipboard.
class DesktopSystem : public engine::System {
 public:
  explicit DesktopSystem(std::filesystem::path installation) : installation_(std::move(installation)) {}

  void openLink(std::string_view link) override;
  void log(std::string_view line) override;
  int dayOfMonth() override;
  bool copyToClipboard(const std::string& text) override;
  void exit() override { exited_ = true; }

  bool exited() const { return exited_; }

 private:
  std::filesystem::path installation_;
  bool exited_ = false;
};

// A link with a scheme as it is; any other as the address of that file in the installation.
std::string addressOf(std::string_view link, const std::filesystem::path& installation);
int localDayOfMonth();

}  // namespace platform
