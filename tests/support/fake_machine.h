/*
 * In-memory versions of the engine's save file, audio and system interfaces, which record what
 * they are asked to do in public members. A test reads those members afterwards, or sets writable,
 * day and hasClipboard beforehand to choose how the fakes answer.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/machine.h"

namespace support {

struct FakeSaveFile : engine::SaveFile {
  // The lookup inserts, so reading an unknown id leaves an empty entry for it in stores.
  engine::Entries read(const engine::StoreId& id) override { return stores[id]; }
  bool write(const Changes& changes) override {
    if (!writable) return false;
    // Replaces each named store whole; stores that are not named keep their entries.
    for (const auto& [id, entries] : changes) stores[id] = entries;
    transactions.push_back(changes);
    return true;
  }
  void keepCopy() override { copies.push_back(transactions.size()); }

  Changes stores;
  std::vector<Changes> transactions;
  std::vector<std::size_t> copies;  // How many transactions each copy held.
  bool writable = true;
};

struct FakeAudio : engine::Audio {
  Channel play(const engine::Module&, std::string_view name, double, Repeat) override {
    started.emplace_back(name);
    // The name is already added, so the first sound gets channel 1. Stopping a sound does not free
    // its number.
    const auto channel = static_cast<Channel>(started.size());
    sounding[channel] = name;
    return channel;
  }
  void stop(Channel channel) override { sounding.erase(channel); }
  void stopAll() override { sounding.clear(); }

  std::vector<std::string> started;
  std::map<Channel, std::string> sounding;
};

struct FakeSystem : engine::System {
  void openLink(std::string_view link) override { links.emplace_back(link); }
  void log(std::string_view line) override { console.emplace_back(line); }
  int dayOfMonth() override { return day; }
  bool copyToClipboard(const std::string& text) override {
    if (hasClipboard) clipboard = text;
    return hasClipboard;
  }
  void exit() override { exited = true; }

  std::vector<std::string> links;
  std::vector<std::string> console;
  int day = 5;
  bool hasClipboard = true;
  std::string clipboard;
  bool exited = false;
};

}  // namespace support
