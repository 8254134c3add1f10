#pragma once

#include <memory>
#include <vector>

#include "engine/buttons.h"
#include "runtime/needs.h"

namespace runtime {

class Visit;
struct Level;

// Where a behaviour runs.
struct Spot {
  Visit& visit;
  engine::Clip clip;  // The rule's clip; for a scene or the bar, the game clip.
  int nextRest = 0;   // The frame that shows this stage done.
  int item = 0;       // In a use rule, the item that was used.

  // If the flag holds, shows this stage as done and says so.
  bool restoredBy(const std::string& flag) const;
  // Plays from the next frame, which after the last is the first.
  void playOn() const;
};

// One entry of a level's table. Any struct with these two members is one, and a level may add its own:
//   void run(const Spot&) const;
//   void list(const Level&, Needs&) const;
// The table outlives every listener and timer, so those may point into it.
class Behaviour {
 public:
  template <typename Kind>
  requires requires(const Kind& kind, const Spot& spot) { kind.run(spot); }
  Behaviour(Kind kind) : kind_(std::make_shared<Holder<Kind>>(std::move(kind))) {}

  void run(const Spot& spot) const { kind_->run(spot); }
  void list(const Level& level, Needs& needs) const { kind_->list(level, needs); }

 private:
  struct Any {
    virtual ~Any() = default;
    virtual void run(const Spot& spot) const = 0;
    virtual void list(const Level& level, Needs& needs) const = 0;
  };

  template <typename Kind>
  struct Holder : Any {
    explicit Holder(Kind kind) : kind(std::move(kind)) {}
    void run(const Spot& spot) const override { kind.run(spot); }
    void list(const Level& level, Needs& needs) const override { kind.list(level, needs); }
    Kind kind;
  };

  std::shared_ptr<const Any> kind_;
};

using Behaviours = std::vector<Behaviour>;

void runAll(const Behaviours& behaviours, const Spot& spot);
void listAll(const Behaviours& behaviours, const Level& level, Needs& needs);

// "N3" from "N" and 3, and back.
std::string numbered(const std::string& prefix, int number);
int numberIn(const std::string& name, std::size_t prefixLength);

}  // namespace runtime
