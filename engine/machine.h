#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/module.h"
#include "engine/store.h"

// The one seam between the game and the machine that it runs on.
namespace engine {

class Audio {
 public:
  // Names one playing of a sound; 0 names none.
  using Channel = unsigned;
  enum class Repeat { Once, Forever };

  virtual ~Audio() = default;
  // Plays the module's sound of that name from its start, at a volume from 0 to 1. It may outlive the module.
  virtual Channel play(const Module& module, std::string_view name, double volume, Repeat repeat) = 0;
  virtual void stop(Channel channel) = 0;
  virtual void stopAll() = 0;
};

class ModuleLoader {
 public:
  virtual ~ModuleLoader() = default;
  // Null if the module is missing or damaged.
  virtual std::shared_ptr<const Module> load(const std::string& name) = 0;
  // A plain file that lies with the modules; empty if it cannot be read.
  virtual std::string loadFile(const std::string& name) = 0;
};

class System {
 public:
  virtual ~System() = default;
  // Opens a web address, or a page that came with the game by its relative path, in the browser.
  virtual void openLink(std::string_view link) = 0;
  // One line for the debug console.
  virtual void log(std::string_view line) = 0;
  virtual int dayOfMonth() = 0;
  // False if the clipboard would not take it.
  virtual bool copyToClipboard(const std::string& text) = 0;
  virtual void exit() = 0;
};

struct Machine {
  Stores& stores;
  Audio& audio;
  ModuleLoader& modules;
  System& system;
};

}  // namespace engine
