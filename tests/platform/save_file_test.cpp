/*
 * Writes stores through the SQLite save file, does harm to the file, its log, its folder or the
 * process, and checks what a new start reads back. The save file holds the stores in memory as
 * well as on disk, so a later write can put back what an earlier one could not. A start that finds
 * damage sets the file aside under a numbered name and goes on from the last good copy, from the
 * rows still readable, or from nothing. Tests that must kill a process or change its limits or
 * user do so in a forked child.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <csignal>
#include <fstream>
#include <functional>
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

// Runs `body` in a child process, and says whether it returned true.
bool inChild(const std::function<bool()>& body) {
  // The child leaves by _exit, so it does not run the exit handlers or flush the output buffers
  // that it copied from the parent. A child ended by a signal counts as false, and nothing it
  // changes in memory, the fake console included, reaches the parent.
  const pid_t child = fork();
  if (child == 0) _exit(body() ? 0 : 1);
  int status = 1;
  waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The long values spread a store over several pages: 300 entries hold 12,000 characters, against
// 4096 bytes to a page.
Entries manyEntries(int count) {
  Entries entries;
  for (int index = 0; index < count; ++index)
    entries["key" + std::to_string(index)] = std::string(40, 'a' + index % 26);
  return entries;
}

struct Saves : testing::Test {
  // Each call is a new start of the game on the same folder. Used as a temporary, it closes the
  // file at the end of its statement.
  platform::SqliteSaveFile open() { return {folder.path(), system}; }
  void runSql(const char* sql) { platform::Database(file).run(sql); }
  std::string bytes(const fs::path& path) const { return bake::readFile(path).value(); }
  // Spoils the header of the page in the middle of the file.
  void spoilMiddlePage() const {
    constexpr std::size_t pageSize = 4096;
    // The integer division rounds down to the start of a page: in a file of 7 pages it gives 3 *
    // 4096 = 12288.
    flip(file, fs::file_size(file) / pageSize / 2 * pageSize);
  }
  void flip(const fs::path& path, std::size_t at) const {
    std::string damaged = bytes(path);
    damaged.at(at) ^= 0x55;
    folder.write(path.filename(), damaged);
  }

  support::ScratchFolder folder;
  fs::path file = folder.path() / "saves.sqlite";
  support::FakeSystem system;
};

TEST_F(Saves, EveryTypeComesBackAndStoresStayApart) {
  // Each value could be lost in its own way: 0.1 + 0.2 needs every digit, the text holds quotes
  // and a zero byte, "12" must not turn into a number, and one key would break a statement put
  // together from text.
  const Entries entries{{"yes", true},
                        {"no", false},
                        {"number", 0.1 + 0.2},
                        {"'); DROP TABLE entries; --", "Zoë \"said\"\n\0so"s},
                        {"looksLikeANumber", "12"s},
                        {"empty", List{}},
                        {"list", List{true, 3.0, ""s}}};
  const engine::StoreId unsetStore{"shell", "other"};
  ASSERT_TRUE(open().write({{shellStore, {{"dropped", true}}}, {levelStore, {{"yes", 1.0}}}}));
  // A write replaces the whole of each store that it names, so "dropped" must be gone, and leaves
  // the others as they were, so the level keeps its entry.
  ASSERT_TRUE(open().write({{shellStore, entries}, {unsetStore, {{"alone", NAN * 1.0}, {"listed", List{NAN * 1.0}}}}}));

  auto saves = open();
  EXPECT_EQ(saves.read(shellStore), entries);
  EXPECT_EQ(saves.read(levelStore), (Entries{{"yes", 1.0}}));
  // NaN is not equal even to itself, so this store cannot be compared as a whole.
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
  // A cut list, an object, a nested list, a NULL and a blob are each passed over without spoiling
  // the sound row beside them.
  EXPECT_EQ(open().read(shellStore), (Entries{{"sound", true}}));
}

TEST_F(Saves, AWriteThatFailsHalfwayChangesNothingAndTheNextOneWorks) {
  const Entries before{{"coins", 1.0}};
  auto saves = open();
  saves.write({{levelStore, before}, {shellStore, before}});
  // In SQLite FAIL stops the statement but keeps the changes already made in the transaction, so
  // the save file must itself roll back the level's 2.0.
  runSql("CREATE TRIGGER full BEFORE INSERT ON entries WHEN new.key = 'bad' BEGIN SELECT RAISE(FAIL, 'full'); END");

  EXPECT_FALSE(saves.write({{levelStore, {{"coins", 2.0}}}, {shellStore, {{"bad", true}}}}));
  EXPECT_EQ(system.console.size(), 1U);
  // This would fail if the broken write had left its transaction open.
  EXPECT_TRUE(saves.write({{{"level2", "room1"}, before}}));
  EXPECT_EQ(open().read(levelStore), before);
  EXPECT_EQ(open().read(shellStore), before);
}

TEST_F(Saves, AKillNeverPartsTwoStores) {
  for (const auto lifetime : {1ms, 7ms, 20ms}) {
    int written[2];
    ASSERT_EQ(pipe(written), 0);
    // The child closes its end of the pipe after its first successful write, which tells the
    // parent that there is something to read. From then on it writes the same count to both stores
    // until it is killed.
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
    // The parent must close its own copy, or the read below would wait forever; with both ends
    // closed it returns 0.
    close(written[1]);
    char nothing = 0;
    EXPECT_EQ(read(written[0], &nothing, 1), 0);
    close(written[0]);
    std::this_thread::sleep_for(lifetime);
    kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);

    auto saves = open();
    EXPECT_FALSE(saves.read(shellStore).empty());
    // Whichever write was the last to be committed, both counts must come from it.
    EXPECT_EQ(saves.read(shellStore), saves.read(levelStore));
  }
  EXPECT_TRUE(system.console.empty());
}

TEST_F(Saves, AnUnreadableFileIsSetAsideUntouchedAndSavingGoesOn) {
  open().write({{shellStore, {{"coins", 5.0}}}});
  const std::string sound = bake::readFile(file).value();
  // The damage ranges from a file that is no database, through cut and overwritten ones, to one
  // whose pages are sound but whose column has another name. That name is as long as the old one,
  // so nothing else in the file shifts.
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
    // The copies are numbered from 1 in the order of the faults, and each keeps the damaged bytes
    // unchanged.
    EXPECT_EQ(bake::readFile(file.string() + ".unreadable-" + std::to_string(index + 1)), damaged[index]);
  }
}

TEST_F(Saves, AFileThatAnotherProgramHasLockedIsNotTakenForDamaged) {
  open().write({{shellStore, {{"coins", 5.0}}}});
  {
    platform::Database other(file);
    other.run("PRAGMA locking_mode = EXCLUSIVE");
    other.run("BEGIN EXCLUSIVE");
    // The write is refused while the other connection holds the lock. Had the file been taken for
    // damaged, the coins would be gone once the lock is released.
    EXPECT_FALSE(open().write({{shellStore, {}}}));
  }
  EXPECT_EQ(open().read(shellStore), (Entries{{"coins", 5.0}}));
}

TEST_F(Saves, WhereNothingCanBeWrittenPlayGoesOnAndTheConsoleSaysSo) {
  // No folder can be made beneath a plain file, not even by root, so this fails whoever runs the
  // test.
  platform::SqliteSaveFile saves(folder.write("plain-file", "") / "saves", system);
  EXPECT_TRUE(saves.read(shellStore).empty());
  EXPECT_FALSE(saves.write({{shellStore, {{"coins", 5.0}}}}));
  EXPECT_EQ(system.console.size(), 1U);
}

TEST_F(Saves, AFolderDeletedInPlayIsMadeAgainWithAllThatTheGameHolds) {
  auto saves = open();
  ASSERT_TRUE(saves.write({{levelStore, {{"taken", true}}}, {shellStore, {{"coins", 5.0}}}}));
  fs::remove_all(folder.path());
  // Only the shell is written here, yet the level must come back too, from what the save file
  // holds in memory.
  ASSERT_TRUE(saves.write({{shellStore, {{"coins", 6.0}}}}));
  EXPECT_EQ(open().read(levelStore), (Entries{{"taken", true}}));
  EXPECT_EQ(open().read(shellStore), (Entries{{"coins", 6.0}}));
  EXPECT_TRUE(system.console.empty());

  // Where the folder cannot be made again for a while, the fault is told once and nothing is lost after it.
  fs::remove_all(folder.path());
  // A plain file in the folder's place keeps it from being made again until the file is removed.
  std::ofstream(folder.path()) << "a file where the folder was";
  for (const double coins : {7.0, 8.0}) EXPECT_FALSE(saves.write({{shellStore, {{"coins", coins}}}}));
  EXPECT_EQ(saves.failingFolder(), folder.path().string());
  EXPECT_EQ(system.console.size(), 1U);
  fs::remove(folder.path());
  // This names a third store only; the 8 coins come from the last write that was refused.
  EXPECT_TRUE(saves.write({{{"level2", "room1"}, {{"open", true}}}}));
  EXPECT_EQ(saves.failingFolder(), "");
  EXPECT_EQ(open().read(levelStore), (Entries{{"taken", true}}));
  EXPECT_EQ(open().read(shellStore), (Entries{{"coins", 8.0}}));
}

// A disk that is full to the last byte, as a limit on the size of files that the process may write.
TEST_F(Saves, ADiskThatIsFullAtTheStartTakesTheSavesOnceItHasRoom) {
  ASSERT_TRUE(inChild([&] {
    // A write beyond the limit raises SIGXFSZ, which would end the process; ignored, it becomes an
    // ordinary write error.
    signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit drops to 0. The hard one stays, so that the process may raise the soft
    // one again.
    const rlimit full{0, limit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
    platform::SqliteSaveFile saves(folder.path(), system);
    engine::Stores stores(saves);
    stores.open(shellStore).set("coins", 5.0);
    stores.commit();
    const bool failedOnce = system.console.size() == 1 && stores.failingFolder() == folder.path().string();
    setrlimit(RLIMIT_FSIZE, &limit);
    // The coins are not set again: this commit must carry them along with the level's entry.
    stores.open(levelStore).set("taken", true);
    stores.commit();
    return failedOnce && stores.failingFolder().empty();
  }));
  EXPECT_EQ(open().read(shellStore), (Entries{{"coins", 5.0}}));
  EXPECT_EQ(open().read(levelStore), (Entries{{"taken", true}}));
}

TEST_F(Saves, ADamagedFileFallsBackOnTheLastGoodCopyOrElseOnTheRowsThatCanBeRead) {
  open().write({{shellStore, {{"coins", 5.0}}}, {levelStore, manyEntries(300)}});
  // This start finds the file whole and keeps a copy of it before the 6 is written, so the copy
  // holds 5.
  open().write({{shellStore, {{"coins", 6.0}}}});
  spoilMiddlePage();
  EXPECT_EQ(open().read(shellStore), (Entries{{"coins", 5.0}}));
  EXPECT_NE(system.console.back().find("last good copy"), std::string::npos) << system.console.back();

  open().write({{shellStore, {{"coins", 7.0}}}});
  // Without the copy, the rows that can still be read are the only source. One spoilt page costs
  // some of the 300 entries, but fewer than 100.
  fs::remove(folder.path() / "saves.sqlite.last-good");
  spoilMiddlePage();
  auto saves = open();
  EXPECT_EQ(saves.read(shellStore), (Entries{{"coins", 7.0}}));
  const std::size_t rescued = saves.read(levelStore).size();
  EXPECT_GT(rescued, 200U);
  EXPECT_LT(rescued, 300U);
  EXPECT_NE(system.console.back().find("could still be read"), std::string::npos) << system.console.back();
  // A new start finds as many, so the rescued rows were written to the new file and not just held
  // in memory.
  EXPECT_EQ(open().read(levelStore).size(), rescued);
  EXPECT_TRUE(fs::exists(file.string() + ".unreadable-2"));
}

// Two runs that end in a kill; the log of the second is damaged near its start, or cut short in a frame. The log
// that the first left is whole, and must not be taken for damaged.
TEST_F(Saves, DamageToTheLogThatAKillLeftIsToldAndGoesBackNoFurtherThanTheLastStart) {
  constexpr int commits = 40;
  const std::string log = file.string() + "-wal";
  // The log has a header of 32 bytes, then frames of 24 + 4096 = 4120. Byte 32 + 24 + 16384 =
  // 16440 lies in the fourth frame's page; the other damage leaves 20 whole frames and 1000 bytes
  // of the next.
  const std::function<void()> damages[] = {[&] { flip(log, 32 + 24 + 4096 * 4); },
                                           [&] { fs::resize_file(log, 32 + 4120 * 20 + 1000); }};
  for (const auto& damage : damages) {
    for (const auto& entry : fs::directory_iterator(folder.path())) fs::remove(entry);
    system.console.clear();
    for (const int run : {0, 1}) {
      // The first run writes 1 to 40 and the second 41 to 80. Each ends by killing itself with the
      // save file still open, so its log stays behind and inChild returns false.
      ASSERT_FALSE(inChild([&] {
        auto saves = open();
        for (double count = run * commits + 1; count <= (run + 1) * commits; ++count) {
          saves.write({{shellStore, {{"count", count}}}, {levelStore, {{"count", count}}}});
        }
        return raise(SIGKILL) != 0;
      }));
    }
    // The log must be long enough for both kinds of damage to fall inside it.
    ASSERT_GT(fs::file_size(log), 4120U * 30);
    damage();
    const std::string damaged = bytes(log);

    auto saves = open();
    ASSERT_EQ(system.console.size(), 1U);
    EXPECT_NE(system.console[0].find("damaged"), std::string::npos) << system.console[0];
    EXPECT_EQ(fs::file_size(file.string() + ".unreadable-1-wal"), damaged.size());
    // Compared inside EXPECT_TRUE, so that a mismatch does not print the whole log.
    EXPECT_TRUE(bytes(file.string() + ".unreadable-1-wal") == damaged);
    const double count = engine::Store(saves.read(shellStore)).get<double>("count").value();
    // The second start had taken in all 40 writes of the first run, so the count cannot fall below
    // 40; the end of the damaged log is lost, so it cannot reach 80.
    EXPECT_GE(count, commits);
    EXPECT_LT(count, 2 * commits);
    EXPECT_EQ(saves.read(shellStore), saves.read(levelStore));
    EXPECT_EQ(system.console.size(), 1U);
  }
}

// A restored backup: the file alone, in a folder that nobody but its owner may write.
TEST_F(Saves, SavesThatCanBeReadButNotWrittenAreShownAndTheFaultIsToldOnce) {
  open().write({{shellStore, {{"coins", 5.0}}}});
  const fs::path restored = folder.path() / "restored";
  fs::create_directory(restored);
  fs::copy_file(file, restored / "saves.sqlite");
  fs::permissions(restored / "saves.sqlite", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  fs::permissions(restored, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
  // The child runs as another user, who must be able to pass through the scratch folder to reach
  // the restored one.
  fs::permissions(folder.path(), fs::perms::others_exec | fs::perms::group_exec, fs::perm_options::add);
  constexpr uid_t nobody = 65534;
  EXPECT_TRUE(inChild([&] {
    // Root may write whatever the permissions say, so the child gives up root first. The change
    // cannot be undone, which is why it happens in a child.
    if (geteuid() == 0 && setuid(nobody) != 0) return false;
    platform::SqliteSaveFile saves(restored, system);
    const bool shown = saves.read(shellStore) == Entries{{"coins", 5.0}};
    const bool refused = !saves.write({{shellStore, {{"coins", 6.0}}}}) && !saves.write({{shellStore, {}}});
    return shown && refused && system.console.size() == 1 && saves.failingFolder() == restored.string();
  }));
  // The files in the folder cannot be deleted until its owner may write to it again.
  fs::permissions(restored, fs::perms::owner_all);
}

}  // namespace
