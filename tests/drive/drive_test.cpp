/*
 * Drives a one-room level with text commands and checks the JSON replies, the recording, the store
 * and the pixels. The fixture packs the sketch into a scratch installation, and start() builds a
 * driver whose rules call startRoom. The handlers set there count in the store, which a restart
 * keeps, and write to the fixture's diary, which both drivers of the replay test share. A
 * recording is itself a list of commands, so a second driver can be fed with it.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "bake/files.h"
#include "drive/protocol.h"
#include "support/scratch_folder.h"
#include "support/sketch.h"

namespace {

namespace fs = std::filesystem;
using engine::Clip;
using engine::Pointer;
using nlohmann::json;

// The clock's middle is at 330, 130. The covered square spans 510 to 560 across, inside the
// cover's 500 to 580, so no point of it is free.
constexpr char room[] = R"svg(
  <g q:clip="drawer" q:frames="20"><rect x="100" y="100" width="80" height="60" q:tween="1-20 translate(0 8)"/></g>
  <g q:clip="clock" q:area="300 100 60 60"/>
  <rect q:clip="covered" x="510" y="110" width="50" height="50"/>
  <rect q:clip="cover" x="500" y="100" width="80" height="80"/>)svg";

// Each firing sets the next timer, so one is always pending and a tap on the clock ends at its
// time limit. The lambda needs its own copy of the clip, since it runs after this call has
// returned.
void tickForever(const Clip& clip) {
  clip.after(700, [clip] { tickForever(clip); });
}

// A level that counts, in its store, how often the drawer has slid open, and keeps a diary of all that happens.
struct Drive : testing::Test {
  Drive() {
    bake::writeArchive(installation.modules() / "level1.zip", engine::packModule(*support::bakeSketch(room)));
    fs::create_directory_symlink(BUILD_FOLDER "/fonts", folder.path() / "fonts");
  }

  void startRoom(const Clip& root, engine::Store& store) {
    const Clip drawer = root["drawer"];
    drawer.on(Pointer::Click, [drawer] { drawer.gotoAndPlay(2); });
    drawer.on(Pointer::Over, [this] { diary += "over "; });
    // An opening counts on reaching frame 20, not at the click. Without the stop the drawer would
    // wrap to frame 1 and play on.
    drawer.bind(20, [drawer, &store] {
      drawer.stop();
      store.set("opened", store.get<double>("opened").value_or(0) + 1);
    });
    root["clock"].on(Pointer::Click, [root] { tickForever(root); });
    // The empty handler makes this clip one that reacts, so a tap on it is refused for the cover
    // alone.
    root["covered"].on(Pointer::Click, [] {});
    // dump() writes enough digits to restore the number, so a coordinate rounded in the recording
    // would show here.
    root.on(Pointer::Over, [this](const engine::PointerEvent& event) { diary += json(event.at.x).dump() + " "; });
    root.eachFrame([this, drawer] { diary += std::to_string(drawer.frame()) + " "; });
    root.every(7, [this] { diary += "."; });
  }

  drive::Driver start(std::ostream* recording = nullptr) {
    const auto rules = [this](engine::Machine machine, const levels::VisitWatcher&) {
      return [this, machine](int, const Clip& root, engine::LevelHost*) {
        startRoom(root, machine.stores.open({"level1", "room"}));
        return true;
      };
    };
    return drive::Driver({.level = 1, .recording = recording, .installation = installation, .rules = rules});
  }

  // The installation is built from this folder's path, so the folder must be declared first.
  support::ScratchFolder folder;
  platform::Installation installation{folder.path()};
  std::string diary;
};

json ask(drive::Driver& driver, const std::string& line) {
  return json::parse(drive::answer(driver, line));
}

double timesOpened(drive::Driver& driver) {
  return driver.stores().open({"level1", "room"}).get<double>("opened").value_or(0);
}

TEST_F(Drive, ATapSettlesAClickDoesNotAndARestartKeepsOnlyWhatWasSaved) {
  auto driver = start();
  EXPECT_EQ(ask(driver, "tap drawer 2"), (json{{"ok", true}}));
  EXPECT_EQ(timesOpened(driver), 2);
  ask(driver, "click 140 140");
  EXPECT_EQ(driver.game().level()["drawer"].frame(), 2);
  ask(driver, "wait 100");
  // 100 ms is three frames, from 2 to 5. The restart comes before frame 20, so the count stays at
  // 2.
  EXPECT_EQ(driver.game().level()["drawer"].frame(), 5);
  ask(driver, "restart");
  EXPECT_EQ(driver.game().level()["drawer"].frame(), 1);
  EXPECT_EQ(timesOpened(driver), 2);
}

TEST_F(Drive, ATapGivesUpOnWhatNeverSettles) {
  std::ostringstream recording;
  auto driver = start(&recording);
  driver.tap("clock");
  EXPECT_TRUE(recording.str().ends_with("wait 20000\n"));
}

TEST_F(Drive, TargetsAreWhatATapReallyReaches) {
  auto driver = start();
  const json targets = ask(driver, "targets")["targets"];
  ASSERT_EQ(targets.size(), 2U);
  EXPECT_EQ(targets[1], json::parse(R"({"path":"level1.clock","x":300,"y":100,"w":60,"h":60,"at":[330,130]})"));
}

TEST_F(Drive, BadCommandsAreRefusedAndChangeNothing) {
  std::ostringstream recording;
  auto driver = start(&recording);
  // A number with a tail, a "nan" that parses but is no place, and the mere end of a clip's name
  // must all fail. The bytes ff fe are not UTF-8, yet the reply must still parse as JSON.
  for (const char* line : {"",
                           "jump",
                           "\xff\xfe",
                           "click",
                           "click 1",
                           "click 1 2 3",
                           "click 1x 2",
                           "hover nan 2",
                           "wait -1",
                           "wait 1e30",
                           "wait soon",
                           "back now",
                           "restart now",
                           "tap",
                           "tap nothing",
                           "tap rawer",
                           "tap covered",
                           "tap drawer 0",
                           "tap drawer 1.5",
                           "shot",
                           "shot /no/where.png"}) {
    const json reply = ask(driver, line);
    EXPECT_EQ(reply["ok"], false) << line;
    EXPECT_TRUE(reply["error"].is_string()) << line;
  }
  EXPECT_EQ(recording.str(), "");
}

TEST_F(Drive, ARecordingReplaysExactly) {
  const fs::path played = folder.path() / "as played.png";
  const fs::path replayed = folder.path() / "replayed.png";
  std::stringstream recording;
  auto player = start(&recording);
  for (const char* line : {"wait 45", "tap drawer 2", "hover 330.123456789 130", "back", "wait 11", "restart",
                           "tap drawer", "targets", "state", "click 140 140", "wait 250"}) {
    ASSERT_EQ(ask(player, line)["ok"], true) << line;
  }
  ask(player, "shot " + played.string());
  // The replay writes to the same diary, so it is emptied first.
  const std::string firstDiary = std::exchange(diary, "");

  auto replayer = start();
  for (std::string line; std::getline(recording, line);) {
    EXPECT_FALSE(line.starts_with("tap"));
    ASSERT_EQ(ask(replayer, line)["ok"], true) << line;
  }
  replayer.shot(replayed);
  EXPECT_EQ(diary, firstDiary);
  // The taps give 2 + 1. The last click has 250 ms, about seven frames, and stops short of frame
  // 20.
  EXPECT_EQ(timesOpened(replayer), 3);
  // value() throws if the first picture is missing, so two absent files cannot pass as equal.
  EXPECT_TRUE(bake::readFile(played).value() == bake::readFile(replayed));
}

}  // namespace
