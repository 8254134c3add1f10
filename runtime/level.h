#pragma once

#include <map>
#include <string>
#include <vector>

#include "runtime/clip_rule.h"
#include "runtime/use_rule.h"

namespace runtime {

// Frame-bound: pickups are named `object<N>`, clips lock input while they play, dials (`N1`...) do not wrap, and a game
// is saved from its first pickup. Label-bound: dials (`a1`...) wrap, and a game is saved from its first room.
enum class Kind { FrameBound, LabelBound };

struct Item {
  int id;  // Also its frame in a slot.
  std::string name;
  bool counted = false;  // Shows its count from 1 up.
  std::string view;      // The inspection view that selecting it opens.
  // What its picture is called in the drawings, if not its name in lower camel case ("Red Pencil": redPencil), as
  // where items share a name.
  std::string picture;
};

// Once the flag holds, these items leave when their view is closed.
struct SpentItems {
  std::string flag;
  std::vector<int> items;
};

// The whole of a level's rules. See docs/making-a-level.md.
struct Level {
  Kind kind;
  std::string store;

  std::string playButton;  // If the title's is not named as usual for the kind.
  bool playErasesUnsavedGame = true;
  bool muteStopsSounds = false;
  bool flashes = false;  // Every scene opens with the clip `lighting`.
  int setUpDelay = 1;    // Frame-bound, in milliseconds.
  int lockDelay = 300;
  std::string backCue = "but";
  std::string pieceCue = "but2";  // Of dials, buttons, keys and tiles.

  std::vector<Item> items;
  std::map<int, int> aliases;  // Pickup clips that give another item than their own number.
  SpentItems spent;

  // The numbers of the close-ups, by the scene that their back button leads to.
  std::map<std::string, std::vector<int>> closeUps;
  Behaviours title;                          // Run at each showing of the title, after Play and Continue.
  Behaviours buttons;                        // Run once, when play starts.
  std::map<std::string, Behaviours> scenes;  // Run at each showing.
  std::vector<ClipRule> clips;
  std::vector<UseRule> rules;
  Names sharedFlags;  // Set by more than one row, on purpose: each of the two ways to a thing, say.

  // Null for an unknown id.
  const Item* item(int id) const;
  // "" for any scene but a close-up of this level.
  std::string backTarget(const std::string& label) const;
  int itemOfPickup(int number) const { return aliases.contains(number) ? aliases.at(number) : number; }
};

// Aliases for pickups `first` to `last`, each of which gives `item`: the many coins or jellies of a level.
std::map<int, int> pickupsGiving(int item, int first, int last);

inline bool isRoom(const std::string& label) {
  return label.starts_with("main");
}
inline bool isCloseUp(const std::string& label) {
  return label.starts_with("zoom");
}
inline bool isView(const std::string& label) {
  return label.starts_with("iner");
}

}  // namespace runtime
