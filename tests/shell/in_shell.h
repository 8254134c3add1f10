/*
 * The fixture shared by the shell tests, which builds a stage, stores and shell in start() and
 * then drives them by clicks and simulated time. The saves outlive each start(), so calling it
 * again acts as a restart of the application.
 */
#pragma once

#include <gtest/gtest.h>

#include "fake_services.h"
#include "platform/archive_loader.h"
#include "platform/stand_ins/stand_ins.h"
#include "shell/shell.h"
#include "support/fake_machine.h"
#include "support/sketch.h"

// The real shell with its real pictures, on a fake machine. Every level is two frames, the second of them "end".
struct InShell : testing::Test {
  struct Modules : platform::ArchiveLoader {
    using ArchiveLoader::ArchiveLoader;
    // Names that begin with "level" get the sketch and others the real archive; an empty sketch
    // gives null, which is how a test makes a level fail to load.
    std::shared_ptr<const engine::Module> load(const std::string& name) override {
      if (!name.starts_with("level")) return ArchiveLoader::load(name);
      return levelSketch.empty() ? nullptr : support::bakeSketch(levelSketch);
    }
    std::string levelSketch = R"(<g q:clip="gameMc" q:frames="2" q:labels="end=2"/>)";
  };

  // Starts the application anew on what has been saved.
  void start() {
    stage.emplace();
    stores.emplace(saves);
    const engine::Clip root = stage->root().attach(modules.load("shell"), "shell");
    if (onDesktop) standIns.emplace(stage->root().attach(modules.load("desktop"), "desktop"), system);
    shell.emplace(
        root, engine::Machine{*stores, audio, modules, system},
        onDesktop ? standIns->services() : engine::Services{adverts, push, sharing},
        [this](int, const engine::Clip&, engine::LevelHost* theParent) { return (host = theParent) != nullptr; });
    wait(0);
  }
  void startOnLevelSelect() {
    start();
    // Long enough for the loading screen, which gives way to the title about six seconds in.
    wait(6100);
    tap("play_btnm");
  }
  void startInLevel() {
    startOnLevelSelect();
    tap("S1");
  }

  void wait(double ms) {
    stage->advance(ms);
    // Committing after each step lets saved() show what the shell has just stored.
    stores->commit();
  }
  // The clock stands still here, so presses can follow each other within one moment; tap() adds
  // 250 ms.
  void press(const std::string& path) {
    ASSERT_TRUE(support::click(*stage, path)) << "no tap reaches " << path;
    stores->commit();
  }
  void tap(const std::string& path) {
    press(path);
    wait(250);
  }
  void finishLevel() {
    shell->level()["gameMc"].gotoAndStop("end");
    wait(34);
  }

  engine::Clip clip(const std::string& path) const { return stage->root()["shell"][path]; }
  engine::Entries& saved() { return saves.stores[{"shell", "room1"}]; }
  int musicPlaying() const { return static_cast<int>(audio.sounding.size()); }

  support::FakeSaveFile saves;
  support::FakeAudio audio;
  support::FakeSystem system;
  Modules modules{BUILD_FOLDER "/modules", system};
  FakeAdverts adverts;
  FakePush push;
  FakeSharing sharing;
  bool onDesktop = false;
  // Null until a level is given its parent, and not cleared by start().
  engine::LevelHost* host = nullptr;
  std::optional<engine::Stores> stores;
  std::optional<platform::StandIns> standIns;
  std::optional<shell::Shell> shell;
  std::optional<engine::Stage> stage;
};
