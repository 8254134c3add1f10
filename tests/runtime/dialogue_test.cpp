/*
 * Plays a small talk scene through the InLevel fixture. The Talk constructor fills the level table
 * and the scenes, and play() then builds the stage from both. The flag beads_taken, raised by
 * picking up obj1, ties the talk to the girl in the pit.
 */
#include "in_level.h"

using namespace runtime;

struct Talk : InLevel {
  Talk() {
    level.kind = Kind::LabelBound;
    level.closeUps = {{"main1", {1}}};
    level.scenes = {{"main1", {Reveals{2, "beads_taken", "obj1"}}}};
    scenes = {{"main1", thing("zoom1") + thing("obj1") + clip("conv", 3, thing("aa") + thing("aa1")) +
                            clip("pit", 2, thing("girl")) + thing("body")},
              {"zoom1", ""}};
    level.clips = {{"conv", Dialogue{"beads_taken", {"aa", "aa1"}, {"body"}}}, {"pit", Hides{"girl", "beads_taken"}}};
  }
};

TEST_F(Talk, EachZoneAndTheSpeakerStepTheWordsRoundAndOneListenerOutlivesTheWrap) {
  play();
  // Three frames, so a tap on frame 3 wraps to 1: aa, aa1, aa gives 2, 3, 1.
  for (const auto& [zone, frame] : std::vector<std::pair<std::string, int>>{
           {"aa", 2}, {"aa1", 3}, {"aa", 1}, {"aa1", 2}, {"aa", 3}, {"aa", 1}, {"body", 2}, {"body", 3}}) {
    tap(zone);
    EXPECT_EQ(at("conv").frame(), frame) << "after a tap on " << zone;
  }
  EXPECT_FALSE(at("conv").playing());
}

TEST_F(Talk, WhoWasHelpedStaysUntilTheNextShowing) {
  play();
  tap("aa obj1");
  EXPECT_TRUE(at("conv").visible() && at("pit.girl").visible());
  EXPECT_EQ(at("conv").frame(), 2);
  // Raising the flag hides nothing yet; main1 has to be shown again.
  tap("zoom1 backbtn");
  EXPECT_FALSE(at("conv").visible());
  EXPECT_FALSE(at("pit.girl").visible());
  EXPECT_TRUE(at("pit").visible());
}
