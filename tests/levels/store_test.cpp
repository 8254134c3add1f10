#include <gtest/gtest.h>

#include "drive/routes.h"
#include "level_source.h"
#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

// The store that each level's saved game is kept in, levels 1 to 22 in order. A saved game is found by this name
// alone, so renaming a store orphans every saved game of that level.
const std::vector<std::string> storeNames{"ees1",    "escape22", "esc2",   "escape", "esca16",  "esc5",
                                          "escape9", "escape",   "esca3",  "esca17", "esca11",  "esca12",
                                          "esc10",   "escap15",  "escap8", "esc7",   "escap14", "esca18",
                                          "esca13",  "escap19",  "esca19", "escap21"};

TEST(Stores, EveryLevelKeepsTheNameThatItsSavedGamesAreUnder) {
  for (const auto& [number, table] : levels::tables()) {
    ASSERT_LE(number, storeNames.size()) << "level " << number << " has no store name in this test";
    EXPECT_EQ(table().store, storeNames[number - 1]) << LevelSource(number).where(".store") << ": level " << number
                                                     << "'s saved games are in the store " << storeNames[number - 1];
  }
}

// Levels 4 and 8 give their stores the same name. Here level 4's rules and drawings stand in for level 8's.
TEST(Stores, LevelsThatShareAStoreNameDoNotShareAGame) {
  const support::ScratchFolder folder;
  for (const char* part : {"fonts", "solutions"})
    fs::create_directory_symlink(BUILD_FOLDER "/" + std::string(part), folder.path() / part);
  fs::create_directory(folder.path() / "modules");
  for (const char* module : {"level4", "level8"})
    fs::create_symlink(BUILD_FOLDER "/modules/level4.zip", folder.path() / "modules" / (module + std::string(".zip")));
  const auto asLevel4 = [](engine::Machine machine, levels::VisitWatcher watcher) -> engine::LevelStarter {
    return [machine, watcher](int number, const engine::Clip& root, engine::LevelHost* host) {
      watcher(runtime::Visit::start(levels::tables().at(4)(), number, root, machine, host));
      return true;
    };
  };
  const auto play = [&](int level) {
    return drive::Driver(
        {.saves = folder.path() / "saves", .level = level, .installation = {folder.path()}, .rules = asLevel4});
  };

  {
    drive::Driver driver = play(4);
    drive::Solver(driver).step();
    ASSERT_TRUE(driver.visit()->flags.saved());
  }
  EXPECT_FALSE(play(8).visit()->flags.saved()) << "level 8 sees level 4's game";
  EXPECT_TRUE(play(4).visit()->flags.saved());
}

}  // namespace
