/*
 * Plays a module's sounds through SDL_mixer under channel numbers that count up from 1; 0 means
 * that a sound did not start. The device is opened at most once, by openDevice or by the first
 * play, and if that fails the game stays silent. An endless sound takes the stream if it is free;
 * others are decoded, cached and given a voice. Each voice and the stream remember their channel
 * number, by which stop finds them.
 */
#include "platform/mixer_audio.h"

#include <SDL_mixer.h>

#include <array>
#include <unordered_map>

#include "platform/owned.h"
#include "platform/subsystem.h"

namespace platform {
namespace {

constexpr int sampleRate = 44100;
constexpr int bufferSamples = 1024;
constexpr int voiceCount = 16;
constexpr int endless = -1;

// The reader copies nothing, so the bytes must outlive it.
SDL_RWops* readerOf(const std::string& bytes) {
  return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

}  // namespace

// The mixer has one stream, which goes to the first endless sound: that is music, too long to decode at once. Every
// other sound is decoded once and played on one of the voices.
class MixerAudio::Device {
 public:
  Device() {
    if (Mix_OpenAudio(sampleRate, MIX_DEFAULT_FORMAT, 2, bufferSamples) != 0) throw std::runtime_error(Mix_GetError());
    Mix_AllocateChannels(voiceCount);
  }

  ~Device() {
    // Music and chunks must be freed while the mixer is still open. The members' own destructors
    // run only after this body, which would be too late.
    stopAll();
    decoded_.clear();
    Mix_CloseAudio();
    Mix_Quit();
  }

  bool play(Channel channel, const std::string& ogg, int volume, Repeat repeat) {
    if (repeat == Repeat::Forever && !stream_) return playStreamed(channel, ogg, volume);
    auto& samples = decoded_[ogg];
    // A failed decode leaves an empty entry, so the next play of these bytes tries again.
    if (!samples) samples.reset(Mix_LoadWAV_RW(readerOf(ogg), SDL_TRUE));
    // Gives -1 when all voices are busy; the new sound is then dropped and cuts no other off.
    const int voice = Mix_GroupAvailable(-1);
    if (!samples || voice < 0) return false;
    voices_[voice] = channel;
    Mix_Volume(voice, volume);
    return Mix_PlayChannel(voice, samples.get(), repeat == Repeat::Forever ? endless : 0) == voice;
  }

  void stop(Channel channel) {
    if (channel == streamChannel_) stream_.reset();
    for (int voice = 0; voice < voiceCount; ++voice) {
      // A voice keeps its number after its sound has ended. Halting it then does no harm, since a
      // newer sound would have put its own number there.
      if (voices_[voice] == channel) Mix_HaltChannel(voice);
    }
  }

  void stopAll() {
    stream_.reset();
    Mix_HaltChannel(-1);
  }

 private:
  bool playStreamed(Channel channel, const std::string& ogg, int volume) {
    streamChannel_ = channel;
    // The stream goes on reading these bytes while it plays, so the device keeps a copy that does
    // not depend on the module.
    streamBytes_ = ogg;
    stream_.reset(Mix_LoadMUS_RW(readerOf(streamBytes_), SDL_TRUE));
    Mix_VolumeMusic(volume);
    return stream_ && Mix_PlayMusic(stream_.get(), endless) == 0;
  }

  // Declared first, so it is built before the constructor opens the mixer and destroyed after the
  // other members.
  Subsystem subsystem_{SDL_INIT_AUDIO};
  // By their encoded bytes, since modules share their cues.
  std::unordered_map<std::string, Owned<Mix_Chunk, Mix_FreeChunk>> decoded_;
  std::array<Channel, voiceCount> voices_{};
  std::string streamBytes_;
  Owned<Mix_Music, Mix_FreeMusic> stream_;
  Channel streamChannel_ = 0;
};

MixerAudio::MixerAudio(engine::System& console) : console_(console) {}

MixerAudio::~MixerAudio() = default;

void MixerAudio::openDevice() {
  // The flag is set before the attempt, so a failed one is not repeated and logged at every sound.
  if (std::exchange(triedDevice_, true)) return;
  try {
    device_ = std::make_unique<Device>();
  } catch (const std::runtime_error& error) {
    console_.log(std::string("Playing without sound: ") + error.what());
  }
}

MixerAudio::Channel MixerAudio::play(const engine::Module& module, std::string_view name, double volume,
                                     Repeat repeat) {
  openDevice();
  const auto sound = module.sounds.find(name);
  if (!device_ || sound == module.sounds.end()) return 0;
  // MIX_MAX_VOLUME is 128: a volume of 0.5 gives 64, and 1.7 is clamped and gives 128.
  const auto level = static_cast<int>(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME);
  return device_->play(++lastChannel_, sound->second, level, repeat) ? lastChannel_ : 0;
}

void MixerAudio::stop(Channel channel) {
  if (device_) device_->stop(channel);
}

void MixerAudio::stopAll() {
  if (device_) device_->stopAll();
}

}  // namespace platform
