/*
 * Checks the desktop side of the game: its exit without a display, the addresses it makes of
 * links, and its mixer. The sound tests choose an SDL audio driver through the environment before
 * the first play, since the fixture builds the mixer before the test body runs. A channel of 0
 * means that nothing plays.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/desktop_system.h"
#include "platform/mixer_audio.h"
#include "support/fake_machine.h"

namespace {

using Repeat = engine::Audio::Repeat;

// Replaces the test's child process by the game, with an environment that names no display. It
// returns only if the game cannot be started, and the exit test then fails.
void runGameWithoutDisplay() {
  const char* const environment[]{"XDG_RUNTIME_DIR=/nowhere", nullptr};
  execle(BUILD_FOLDER "/quenmire", "quenmire", nullptr, environment);
}

TEST(Desktop, WithoutADisplayTheGameSaysSoInOneLineAndFails) {
  EXPECT_EXIT(runGameWithoutDisplay(), testing::ExitedWithCode(1), "^Quenmire: no display[^\n]*\n$");
}

TEST(Desktop, ALinkWithoutASchemeIsAFileBesideTheGame) {
  EXPECT_EQ(platform::addressOf("https://example.org/a?b=c", "/games"), "https://example.org/a?b=c");
  // The slashes stay while the space, the # and the colon are escaped; the colon comes after a
  // slash, so it marks no scheme.
  EXPECT_EQ(platform::addressOf("pages/a:b.html", "/my games/#1"), "file:///my%20games/%231/pages/a%3Ab.html");
}

struct Sound : testing::Test {
  // A second of silence in the simplest format that the mixer reads.
  Sound() {
    using namespace std::literals;
    // The numbers are little-endian: 0x1f40 is 8000, both the rate and the count of one-byte
    // samples, and 0x1f64 is 8036, the samples and the 36 bytes of header before them. 0x80 is
    // silence in unsigned 8-bit sound. Without the s suffix the text would end at its first zero
    // byte.
    module.sounds["cue"] =
        "RIFF\x64\x1f\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1f\0\0\x40\x1f\0\0\1\0\x08\0data\x40\x1f\0\0"s +
        std::string(8000, '\x80');
    module.sounds["garbled"] = "OggS and then nothing of the kind";
  }
  ~Sound() override { unsetenv("SDL_AUDIODRIVER"); }

  engine::Module module;
  support::FakeSystem system;
  platform::MixerAudio audio{system};
};

TEST_F(Sound, WithoutADeviceTheGamePlaysSilently) {
  setenv("SDL_AUDIODRIVER", "none such", 1);
  EXPECT_EQ(audio.play(module, "cue", 1, Repeat::Forever), 0U);
  // The play gives 0 here too, so this also stops a channel that never was.
  audio.stop(audio.play(module, "cue", 1, Repeat::Once));
  audio.stopAll();
  EXPECT_EQ(system.console.size(), 1U);
}

TEST_F(Sound, BadSoundsAreSkippedAndStoppingFreesAVoice) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  for (const char* name : {"garbled", "unknown"}) {
    EXPECT_EQ(audio.play(module, name, 1, Repeat::Once), 0U);
    EXPECT_EQ(audio.play(module, name, 1, Repeat::Forever), 0U);
  }
  const auto play = [&] { return audio.play(module, "cue", 1, Repeat::Forever); };
  // Sounds that repeat forever free no voice by themselves, so the loop ends when the voices run
  // out, with the last one's channel in hand.
  engine::Audio::Channel last = 0;
  while (const auto channel = play()) last = channel;
  audio.stop(last);
  EXPECT_NE(play(), 0U);
  audio.stop(last);
  EXPECT_EQ(play(), 0U) << "a stopped channel does not name the sound that took its voice";
  audio.stopAll();
  EXPECT_NE(play(), 0U);
}

}  // namespace
