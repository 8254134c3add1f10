#pragma once

#include "runtime/behaviour.h"

namespace runtime {

// A frame on which the clip stops.
struct Rest {
  int frame;
};

// The frame on which it stops for good. Given a number, the drawing must have exactly that many frames.
struct LastFrame {
  int frame = 0;
};

// A frame that it plays through.
struct Passing {
  int frame;
};

// The row holds in this scene alone, where another scene has a clip of the same name that does something else.
struct OnlyIn {
  std::string scene;
};

// What one clip does, in every scene that shows it, told along its timeline. It rests on frame 1, and each behaviour
// runs on the frame last named before it:
//   {"glass", UseTarget{"obj_hit4"}, Rest{25}, UseTarget{"obj_hit3"}, LastFrame{45}, Sets{"Clue2_saw"}}
// In a frame-bound level input is locked between two rests; in a label-bound one every rest but the first unlocks it.
class ClipRule {
 public:
  struct Hook {
    int frame;  // 0: the last.
    bool rests;
    bool isLast;
    Behaviours behaviours;
  };

  template <typename... Entries>
  ClipRule(const char* path, Entries... entries) : path_(path) {
    (add(std::move(entries)), ...);
  }

  const std::string& path() const { return path_; }
  // "" for every scene.
  const std::string& scene() const { return scene_; }
  const std::vector<Hook>& hooks() const { return hooks_; }

  // Binds the hooks if the scene has the clip.
  void bind(Visit& visit) const;

 private:
  void add(Rest rest) { hooks_.push_back({rest.frame, true, false}); }
  void add(LastFrame last) { hooks_.push_back({last.frame, true, true}); }
  void add(Passing passing) { hooks_.push_back({passing.frame, false, false}); }
  void add(OnlyIn only) { scene_ = std::move(only.scene); }
  void add(Behaviour behaviour) { hooks_.back().behaviours.push_back(std::move(behaviour)); }
  // Steps that several rows share.
  void add(const Behaviours& behaviours) {
    for (const Behaviour& behaviour : behaviours) add(behaviour);
  }

  std::string path_;
  std::string scene_;
  std::vector<Hook> hooks_{{1, true, false}};
};

}  // namespace runtime
