#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <csignal>
#include <thread>

#include "bake/files.h"
#include "platform/database.h"
#include "platform/sqlite_save_file.h"
#include "support/fake_machine.h"
#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;
using engine::Entries;
using engine::List;
using namespace std::literals;

const engine::StoreId shellStore{"shell", "room1"};
const engine::StoreId levelStore{"level1", "room1"};

struct Saves : testing::Test {
  platform::SqliteSaveFile open() { return {folder.path(), system}; }
  void runSql(const char* sql) { platform::Database(file).run(sql); }

  support::ScratchFolder folder;
  fs::path file = folder.path() / "saves.sqlite";
  support::FakeSystem system;
};

TEST_F(Saves, EveryTypeComesBackAndStoresStayApart) {
  const Entries entries{{"yes", true},
                        {"no", false},
                        {"number", 0.1 + 0.2},
                        {"'); DROP TABLE entries; --", "Zoë \"said\"\n\0so"s},
                        {"looksLikeANumber", "12"s},
                        {"empty", List{}},
                        {"list", List{true, 3.0, ""s}}};
  const engine::StoreId unsetStore{"shell", "other"};
  ASSERT_TRUE(open().write({{shellStore, {{"dropped", true}}}, {levelStore, {{"yes", 1.0}}}}));
  ASSERT_TRUE(open().write({{shellStore, entries}, {unsetStore, {{"alone", NAN * 1.0}, {"listed", List{NAN * 1.0}}}}}));

  auto saves = open();
  EXPECT_EQ(saves.read(shellStore), entries);
  EXPECT_EQ(saves.read(levelStore), (Entries{{"yes", 1.0}}));
  const engine::Store unset(saves.read(unsetStore));
  EXPECT_TRUE(std::isnan(unset.get<double>("alone").value()));
  EXPECT_TRUE(std::isnan(std::get<double>(unset.get<List>("listed").value().at(0))));
  EXPECT_TRUE(system.console.empty());
}

TEST_F(Saves, WhatIsNoValueReadsAsAbsent) {
  open().write({{shellStore, {{"sound", true}}}});
  runSql(
      "INSERT INTO entries VALUES ('shell', 'room1', 'cut', '[1,'), ('shell', 'room1', 'object', '{}'),"
      " ('shell', 'room1', 'nested', '[[1]]'), ('shell', 'room1', 'none', NULL), ('shell', 'room1', 'blob', x'ff00')");
  EXPECT_EQ(open().read(shellStore), (Entries{{"sound", true}}));
}

TEST_F(Saves, AWriteThatFailsHalfwayChangesNothingAndTheNextOneWorks) {
  const Entries before{{"coins", 1.0}};
  auto saves = open();
  saves.write({{levelStore, before}, {shellStore, before}});
  runSql("CREATE TRIGGER full BEFORE INSERT ON entries WHEN new.key = 'bad' BEGIN SELECT RAISE(FAIL, 'full'); END");

  EXPECT_FALSE(saves.write({{levelStore, {{"coins", 2.0}}}, {shellStore, {{"bad", true}}}}));
  EXPECT_EQ(system.console.size(), 1U);
  EXPECT_TRUE(saves.write({{{"level2", "room1"}, before}}));
  EXPECT_EQ(open().read(levelStore), before);
  EXPECT_EQ(open().read(shellStore), before);
}

TEST_F(Saves, AKillNeverPartsTwoStores) {
  for (const auto lifetime : {1ms, 7ms, 20ms}) {
    int written[2];
    ASSERT_EQ(pipe(written), 0);
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
      auto saves = open();
      for (double count = 0; saves.write({{shellStore, {{"count", count}}}, {levelStore, {{"count", count}}}});
           ++count) {
        if (count == 0) close(written[1]);
      }
      _exit(1);
    }
    close(written[1]);
    char nothing = 0;
    EXPECT_EQ(read(written[0], &nothing, 1), 0);
    close(written[0]);
    std::this_thread::sleep_for(lifetime);
    kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);

    auto saves = open();
    EXPECT_FALSE(saves.read(shellStore).empty());
    EXPECT_EQ(saves.read(shellStore), saves.read(levelStore));
  }
  EXPECT_TRUE(system.console.empty());
}

TEST_F(Saves, AnUnreadableFileIsSetAsideUntouchedAndSavingGoesOn) {
  open().write({{shellStore, {{"coins", 5.0}}}});
  const std::string sound = bake::readFile(file).value();
  const std::vector<std::string> damaged{"These are not the saves of any game.", sound.substr(0, 50),
                                         sound.substr(0, sound.size() / 2),
                                         std::string(sound).replace(sound.size() / 2, 8, 8, '\xff'),
                                         std::string(sound).replace(sound.find("value TEXT"), 5, "valve")};
  for (std::size_t index = 0; index < damaged.size(); ++index) {
    SCOPED_TRACE(index);
    folder.write(file.filename(), damaged[index]);
    EXPECT_TRUE(open().read(shellStore).empty());
    EXPECT_EQ(system.console.size(), index + 1);
    EXPECT_TRUE(open().write({{shellStore, {{"coins", 6.0}}}}));
  }
  for (std::size_t index = 0; index < damaged.size(); ++index) {
    EXPECT_EQ(bake::readFile(file.string() + ".unreadable-" + std::to_string(index + 1)), damaged[index]);
  }
}

TEST_F(Saves, AFileThatAnotherProgramHasLockedIsNotTakenForDamaged) {
  open().write({{shellStore, {{"coins", 5.0}}}});
  {
    platform::Database other(file);
    other.run("PRAGMA locking_mode = EXCLUSIVE");
    other.run("BEGIN EXCLUSIVE");
    EXPECT_FALSE(open().write({{shellStore, {}}}));
  }
  EXPECT_EQ(open().read(shellStore), (Entries{{"coins", 5.0}}));
}

TEST_F(Saves, WhereNothingCanBeWrittenPlayGoesOnAndTheConsoleSaysSo) {
  platform::SqliteSaveFile saves(folder.write("plain-file", "") / "saves", system);
  EXPECT_TRUE(saves.read(shellStore).empty());
  EXPECT_FALSE(saves.write({{shellStore, {{"coins", 5.0}}}}));
  EXPECT_EQ(system.console.size(), 1U);
}

}  // namespace
