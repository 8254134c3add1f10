#pragma once

#include "runtime/scenery.h"

// Where in a level a fault lies: a row of its table, or a scene's drawing.
struct Row {
  std::string section;              // The table's field that holds the row, like ".clips"; "" for a drawing.
  std::string name;                 // "clip img.s3", "rule 2 (zoom8 img)", or the scene whose drawing it is.
  std::vector<std::string> quoted;  // What the row's line quotes, to find it by.

  auto operator<=>(const Row&) const = default;
};

// A row and one of its fields: where a thing is asked for.
struct Cell {
  Row row;
  std::string field;  // "LastFrame{15}", "items"; "" for the whole row.

  auto operator<=>(const Cell&) const = default;
};

struct TableFault {
  Cell at;
  std::string what;
};

// Holds a level's table against its module, and against itself.
class TableCheck {
 public:
  TableCheck(const runtime::Level& level, const engine::Module& module);

  // One for each thing that one of them names and the other lacks, and each flag that two rows set unasked.
  const std::vector<TableFault>& faults() const { return faults_; }
  // Every flag that play can set.
  std::set<std::string> flags() const;

 private:
  using Faults = std::vector<std::string>;
  template <typename Name>
  using Askers = std::map<Name, std::set<Cell>>;

  void checkScenes();
  void checkDrawnNames(const std::string& scene);
  void checkGameClip(const Cell& cell, const std::string& scene, const runtime::Needs& needs, bool anyDepth);
  void checkClip(const runtime::ClipRule& rule);
  std::vector<TableFault> faultsOfCopy(const runtime::ClipRule& rule, const engine::Timeline& clip,
                                       const std::string& scene);
  void checkUse(const runtime::UseRule& rule, int number);
  void checkTotals();
  void checkSharedFlags();

  void checkWithin(const engine::Timeline& clip, int frame, const runtime::Needs& needs, bool anyDepth, Faults& faults);
  void record(const runtime::Needs& needs, const Cell& cell);
  const engine::Timeline* clipIn(const std::string& scene, const std::string& path) const;
  void require(bool holds, const Cell& cell, const std::string& what);

  const runtime::Level& level_;
  const engine::Module& module_;
  runtime::Scenery scenery_;
  Askers<std::string> flagsRead_, flagsSet_, scenes_, cues_;
  Askers<int> items_;
  std::vector<TableFault> faults_;
};

// "clip img.s3, LastFrame{15}: in zoom8: no s2 on frame 15".
std::string summary(const TableFault& fault);
// The summary after the line at fault: "levels/01/level.cpp:47: clip img.s3...", or for a drawing
// "assets/levels/01/zoom8.svg: the scene: nothing leads here".
std::string describe(const TableFault& fault, int level);
