/*
 * Packs a small sketch into module files, writes them as zip archives into a scratch folder and
 * loads them back through the archive loader. The fixture keeps both the files and the bytes of
 * one whole archive; the tests cut, flip or swell these and write them under other names. A load
 * that succeeds must pack into the same files again, and a refused one gives null.
 */
#include "platform/archive_loader.h"

#include <gtest/gtest.h>

#include "bake/files.h"
#include "engine/module_files.h"
#include "support/fake_machine.h"
#include "support/scratch_folder.h"
#include "support/sketch.h"

namespace {

struct Archives : testing::Test {
  Archives() {
    files["sounds/but.ogg"] = "the bytes of a cue";
    bake::writeArchive(folder.path() / "sound.zip", files);
    archive = bake::readFile(folder.path() / "sound.zip").value();
  }

  // Each call overwrites the same damaged.zip, so the loader must read the disk afresh for every
  // load.
  std::shared_ptr<const engine::Module> loadBytes(const std::string& bytes) {
    folder.write("damaged.zip", bytes);
    return loader.load("damaged");
  }

  support::ScratchFolder folder;
  support::FakeSystem system;
  platform::ArchiveLoader loader{folder.path(), system};
  engine::ModuleFiles files = engine::packModule(*support::bakeSketch(R"(<circle q:clip="ball" cx="9" r="9"/>)"));
  std::string archive;
};

TEST_F(Archives, WhatIsThereLoadsAndWhatIsMissingIsReported) {
  const auto module = loader.load("sound");
  ASSERT_TRUE(module);
  EXPECT_EQ(engine::packModule(*module), files);
  EXPECT_EQ(loader.loadFile("sound.zip"), archive);
  EXPECT_TRUE(system.console.empty());

  EXPECT_FALSE(loader.load("level9"));
  EXPECT_EQ(system.console.size(), 1U);
  EXPECT_EQ(loader.loadFile("icon.png"), "");
}

TEST_F(Archives, ATruncatedOneNeverLoads) {
  for (std::size_t cut = 1; cut < archive.size(); cut += 37) {
    EXPECT_FALSE(loadBytes(archive.substr(0, archive.size() - cut))) << cut;
  }
  EXPECT_FALSE(loadBytes(""));
}

// Some bytes, such as the dates, mean nothing to the game.
TEST_F(Archives, AFlippedByteIsRefusedOrChangesNothing) {
  for (std::size_t at = 0; at < archive.size(); ++at) {
    std::string flipped = archive;
    // 0x55 turns four of the eight bits, so the byte is sure to change.
    flipped[at] ^= 0x55;
    const auto module = loadBytes(flipped);
    EXPECT_TRUE(!module || engine::packModule(*module) == files) << at;
  }
}

TEST_F(Archives, OneThatUnpacksBeyondReasonIsRefused) {
  // 64 << 20 is 67,108,864 spaces, 64 MiB once unpacked.
  files["padding.json"] = std::string(64 << 20, ' ');
  bake::writeArchive(folder.path() / "huge.zip", files);
  EXPECT_FALSE(loader.load("huge"));
}

TEST_F(Archives, APictureOfCountlessStripesIsRefused) {
  for (const char* count : {"0", "100000000000"}) {
    std::string& description = files.at("module.json");
    // The 10 is the length of the quoted name with its colon, so the replacement runs from the
    // first digit to the next comma or brace. The second count replaces the 0 that the first put
    // in.
    const std::size_t at = description.find("\"stripes\":") + 10;
    description.replace(at, description.find_first_of(",}", at) - at, count);
    bake::writeArchive(folder.path() / "striped.zip", files);
    EXPECT_FALSE(loader.load("striped")) << count;
  }
}

}  // namespace
