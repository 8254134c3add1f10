#pragma once

#include <gtest/gtest.h>

#include "runtime/table.h"
#include "runtime/visit.h"
#include "support/fake_machine.h"
#include "support/sketch.h"

// A small level made for one test: a table, and scenes of bare tap areas.
struct InLevel : testing::Test, engine::LevelHost {
  // A clip that can be tapped, in a place of its own.
  std::string thing(const std::string& name, const std::string& attributes = "", const std::string& inside = "");
  // <prefix>1, <prefix>2... on frame 1.
  std::string pieces(const std::string& prefix, int count, int faces = 1);
  static std::string clip(const std::string& name, int frames, const std::string& inside);

  // Loads the level anew on what has been saved, as far as its title.
  void load();
  void play();
  void resume();
  // Clicks with the clock standing still, or lets each tap finish.
  bool click(const std::string& path) { return support::click(*stage, path); }
  void tap(const std::string& paths);
  void wait(double ms);

  engine::Clip at(const std::string& path) const { return visit->gameMc[path]; }
  std::string scene() const { return visit->gameMc.label(); }
  bool holds(const std::string& flag) const { return visit->flags.holds(flag); }
  // As "2x1 3x2": each stack's id and count.
  std::string carried() const;
  engine::Entries& saved() { return saves.stores[{"level1", "store"}]; }
  // A saved game with these stacks.
  void saveCarrying(const std::vector<runtime::Stack>& stacks);

  void coin_fun() override { ++coinsPaid; }
  void walkthrough_Func() override { ++walkthroughsAsked; }

  runtime::Level level{.kind = runtime::Kind::FrameBound, .store = "store"};
  std::map<std::string, std::string> scenes{{"main1", ""}};
  int number = 1;  // Of the level, for its links.
  bool hosted = true;
  int coinsPaid = 0;
  int walkthroughsAsked = 0;
  int placesTaken = 0;

  support::FakeSaveFile saves;
  support::FakeAudio audio;
  support::FakeSystem system;
  struct : engine::ModuleLoader {
    std::shared_ptr<const engine::Module> load(const std::string&) override { return {}; }
    std::string loadFile(const std::string&) override { return {}; }
  } noModules;
  std::optional<engine::Stores> stores;
  runtime::Visit* visit = nullptr;
  std::optional<engine::Stage> stage;
};
