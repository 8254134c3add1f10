#pragma once

#include "runtime/scenery.h"

// Holds a level's table against its module.
class TableCheck {
 public:
  TableCheck(const runtime::Level& level, const engine::Module& module);

  // One line for each thing that one of them names and the other lacks.
  const std::vector<std::string>& faults() const { return faults_; }
  // Every flag that play can set.
  const std::set<std::string>& flags() const { return all_.flagsSet; }

 private:
  using Faults = std::vector<std::string>;

  void checkScenes();
  void checkDrawnNames(const std::string& scene);
  void checkGameClip(const std::string& scene, const runtime::Needs& needs, bool anyDepth);
  void checkClip(const runtime::ClipRule& rule);
  Faults faultsOfCopy(const runtime::ClipRule& rule, const engine::Timeline& clip, const std::string& scene);
  void checkUse(const runtime::UseRule& rule);
  void checkTotals();

  void checkWithin(const engine::Timeline& clip, int frame, const runtime::Needs& needs, bool anyDepth, Faults& faults);
  const engine::Timeline* clipIn(const std::string& scene, const std::string& path) const;
  void require(bool holds, const std::string& fault);

  const runtime::Level& level_;
  const engine::Module& module_;
  runtime::Scenery scenery_;
  runtime::Needs all_;
  Faults faults_;
};
