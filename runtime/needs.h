#pragma once

#include <set>
#include <string>
#include <vector>

namespace runtime {

using Names = std::vector<std::string>;

// What some behaviours expect of the drawings and of the rest of the table, so that a check can hold them to it.
struct Needs {
  struct Child {
    std::string name;
    int frames = 1;  // At least.
  };

  void reads(const Names& flags) { flagsRead.insert(flags.begin(), flags.end()); }

  std::set<std::string> flagsRead, flagsSet;
  std::set<std::string> scenes, cues;
  std::set<int> items;
  // Of the behaviour's own clip: children on the frame where it runs, labels, and frames that it goes to.
  std::vector<Child> children;
  std::set<std::string> labels;
  std::set<int> frames;
  // Other clips of the same scene.
  std::set<std::string> siblings;
};

}  // namespace runtime
