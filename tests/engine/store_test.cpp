/*
 * Checks how stores gather changes into transactions and when a copy of the save file is made. The
 * fake file logs what reaches it and can be made to refuse writing.
 */
#include "engine/store.h"

#include <gtest/gtest.h>

#include "support/fake_machine.h"

TEST(Stores, OneCommitIsOneTransactionAndAFailedOneGoesWithTheNext) {
  support::FakeSaveFile file;
  engine::Stores stores(file);
  engine::Store& shell = stores.open({"shell", "room1"});
  engine::Store& level = stores.open({"level1", "room1"});

  file.writable = false;
  shell.set("coins", 110.0);
  stores.commit();
  file.writable = true;
  level.set("solved", true);
  stores.commit();
  level.set("solved", true);
  stores.commit();

  // The refused coins go out with solved, two values in one transaction. Setting solved to the
  // value it already has writes nothing.
  ASSERT_EQ(file.transactions.size(), 1U);
  EXPECT_EQ(file.transactions[0].size(), 2U);
  EXPECT_FALSE(level.get<double>("coins"));
  EXPECT_FALSE(shell.get<bool>("coins")) << "a value of another type reads as absent";
}

TEST(Stores, ACopyHoldsAllThatIsStoredAndComesWhenItsOwnerAsks) {
  support::FakeSaveFile file;
  {
    engine::Stores stores(file);
    engine::Store& shell = stores.open({"shell", "room1"});
    shell.set("coins", 110.0);
    stores.keepCopy();
    stores.commit();
    EXPECT_TRUE(file.copies.empty()) << "the copy waits for its owner";
    file.writable = false;
    shell.set("coins", 120.0);
    stores.keepWantedCopy();
    EXPECT_TRUE(file.copies.empty()) << "the file takes no writing now";
    file.writable = true;
    shell.set("coins", 125.0);
    stores.keepWantedCopy();
    stores.keepWantedCopy();
    EXPECT_EQ(file.copies, (std::vector<std::size_t>{2})) << "once, with the coins as they are now";
    shell.set("coins", 130.0);
    stores.keepCopy();
  }
  // The writes that get through are 110, 125 and 130, so copies at 2 and 3 each include the value
  // set just before. Destroying the stores triggers the second.
  EXPECT_EQ(file.copies, (std::vector<std::size_t>{2, 3})) << "a copy still to come is kept on closing";
}
