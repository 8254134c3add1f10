#include <gtest/gtest.h>

#include "drive/routes.h"
#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

// Level 1 beside a solution of our own, which starts as the real one does.
struct PlantedSolution : testing::TestWithParam<std::pair<std::string, std::string>> {
  PlantedSolution() {
    for (const char* part : {"modules", "fonts"})
      fs::create_directory_symlink(BUILD_FOLDER "/" + std::string(part), folder.path() / part);
    fs::create_directory(folder.path() / "solutions");
  }

  // What playing it to the end throws.
  std::string failureOf(const std::string& steps) {
    folder.write("solutions/level1.txt", "step obj_taken2 in main1: A pencil\n  tap object2\n\n" + steps +
                                             "\nstep end in main1: The way out\n");
    drive::Driver driver({.level = 1, .installation = {folder.path()}});
    drive::Solver solver(driver);
    try {
      finishLevel(solver);
    } catch (const std::runtime_error& error) {
      return error.what();
    }
    return "nothing";
  }

  support::ScratchFolder folder;
};

// Each mistake is on line 5, the second of the planted step.
INSTANTIATE_TEST_SUITE_P(
    , PlantedSolution,
    testing::Values(std::pair{"step obj_taken3 in main1: A pencil on the floor\n  tap objetc3",
                              "levels/01/solution.txt:5: no tap reaches objetc3 in main1"},
                    std::pair{"step obj_hit2 in zoom8: The stand\n  use 9 on img.hit1",
                              "levels/01/solution.txt:5: item 9 is not in the inventory"},
                    std::pair{"step obj_hit2 in zoom8: The stand\n  use 2 img.hit1",
                              "levels/01/solution.txt:5: a use is 'use ITEM_ID on PATH'"},
                    // Its taps work but do not do what the step says they do, so the step's own line is at fault.
                    std::pair{"step obj_hit2 in zoom8: The stand\n  tap backbtn",
                              "levels/01/solution.txt:4: the step did not set obj_hit2"},
                    std::pair{"step obj_hit2 in zoom99: The stand\n  tap img.hit1",
                              "levels/01/solution.txt:4: no way leads from main1 to zoom99"}));

TEST_P(PlantedSolution, NamesTheLineAtFault) {
  EXPECT_EQ(failureOf(GetParam().first), GetParam().second);
}

}  // namespace
