#include "engine/audio/MixerBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <unordered_map>
#include <utility>

#include "engine/core/Log.h"
#include "engine/files/Files.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;  // that of the baked sounds
constexpr int kBufferFrames = 512;  // 12 ms, the longest that a new effect waits
constexpr int kChannelCount = 24;
constexpr int kEveryChannel = -1;
constexpr int kForever = -1;

// A sound cut off in mid-wave clicks.
constexpr int kStopFadeMilliseconds = 40;

struct Free {
  void operator()(Mix_Chunk* effect) const { Mix_FreeChunk(effect); }
  void operator()(Mix_Music* tune) const { Mix_FreeMusic(tune); }
};

// A file that would not load stays as an empty entry, so that it is logged once.
template <typename Sound>
using Cache = std::unordered_map<std::string, std::unique_ptr<Sound, Free>>;

// The decoder would play half a file and say nothing, and leaks on one that is no MP3. A baked file's first
// frame tells its size, in the last of three big-endian numbers behind a tag.
bool isWholeMp3(std::string_view bytes) {
  constexpr size_t kLatestTag = 36;
  constexpr size_t kSizeAfterTag = 12;
  constexpr size_t kSizeWidth = 4;
  const size_t tag = bytes.find("Xing");
  if (tag > kLatestTag || bytes.size() < tag + kSizeAfterTag + kSizeWidth) return false;
  size_t size = 0;
  for (const unsigned char byte : bytes.substr(tag + kSizeAfterTag, kSizeWidth)) size = size << 8 | byte;
  return bytes.size() >= size;
}

template <typename Sound>
Sound* decodeFile(const std::string& path, Sound* (*decode)(const char*)) {
  const std::optional<std::string> bytes = files::read(path);
  if (!bytes) return nullptr;
  if (!isWholeMp3(*bytes)) {
    logBadFile(path, "not a whole MP3 sound");
    return nullptr;
  }
  Sound* sound = decode(files::fullPath(path).c_str());
  if (!sound) logBadFile(path, Mix_GetError());
  return sound;
}

template <typename Sound>
Sound* load(Cache<Sound>& cache, const std::string& path, Sound* (*decode)(const char*)) {
  const auto [entry, isNew] = cache.try_emplace(path);
  if (isNew) entry->second.reset(decodeFile(path, decode));
  return entry->second.get();
}

int mixerVolume(float volume) {
  return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

class MixerBackend final : public AudioBackend {
 public:
  MixerBackend() { Mix_AllocateChannels(kChannelCount); }

  ~MixerBackend() override {
    tunes_.clear();
    effects_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  void playMusic(const std::string& path, bool loop) override {
    Mix_Music* tune = load(tunes_, path, Mix_LoadMUS);
    if (tune && Mix_PlayMusic(tune, loop ? kForever : 0) != 0) logBadFile(path, Mix_GetError());
  }

  void stopMusic() override { Mix_HaltMusic(); }
  void setMusicPaused(bool paused) override { paused ? Mix_PauseMusic() : Mix_ResumeMusic(); }
  void setMusicVolume(float volume) override { Mix_VolumeMusic(mixerVolume(volume)); }
  void preloadMusic(const std::string& path) override { load(tunes_, path, Mix_LoadMUS); }
  bool hasMusicEnded() const override { return Mix_PlayingMusic() == 0; }

  void playEffect(EffectId id, const std::string& path, bool loop) override {
    Mix_Chunk* effect = load(effects_, path, Mix_LoadWAV);
    if (!effect) return;
    const int channel = channelForNewEffect();
    Mix_HaltChannel(channel);
    channels_[channel] = {.id = id, .loop = loop};
    Mix_Volume(channel, effectsVolume_);
    Mix_PlayChannel(channel, effect, loop ? kForever : 0);
  }

  void stopEffect(EffectId id) override {
    if (const std::optional<int> channel = channelOf(id)) stopChannel(*channel);
  }

  void stopAllEffects() override {
    for (int channel = 0; channel < kChannelCount; ++channel) stopChannel(channel);
  }

  void setEffectPaused(EffectId id, bool paused) override {
    if (const std::optional<int> channel = channelOf(id)) setChannelPaused(*channel, paused);
  }

  void setAllEffectsPaused(bool paused) override { setChannelPaused(kEveryChannel, paused); }

  void setEffectsVolume(float volume) override {
    effectsVolume_ = mixerVolume(volume);
    Mix_Volume(kEveryChannel, effectsVolume_);
  }

  void preloadEffect(const std::string& path) override { load(effects_, path, Mix_LoadWAV); }
  void unloadEffect(const std::string& path) override { effects_.erase(path); }

 private:
  struct Channel {
    EffectId id = 0;  // 0 once it is stopped
    bool loop = false;
  };

  static void setChannelPaused(int channel, bool paused) {
    paused ? Mix_Pause(channel) : Mix_Resume(channel);
  }

  std::optional<int> channelOf(EffectId id) const {
    const auto channel = std::ranges::find(channels_, id, &Channel::id);
    if (id == 0 || channel == channels_.end()) return std::nullopt;
    return static_cast<int>(channel - channels_.begin());
  }

  // When all are busy the oldest effect gives way, and a looping one last.
  int channelForNewEffect() const {
    for (int channel = 0; channel < kChannelCount; ++channel) {
      if (!Mix_Playing(channel)) return channel;
    }
    const auto worth = [](const Channel& channel) { return std::pair(channel.loop, channel.id); };
    return static_cast<int>(std::ranges::min_element(channels_, {}, worth) - channels_.begin());
  }

  void stopChannel(int channel) {
    if (std::exchange(channels_[channel], {}).id == 0) return;
    // The mixer fades neither what is paused nor what is at volume 0.
    if (Mix_Paused(channel) || Mix_FadeOutChannel(channel, kStopFadeMilliseconds) == 0)
      Mix_HaltChannel(channel);
  }

  Cache<Mix_Music> tunes_;
  Cache<Mix_Chunk> effects_;
  std::array<Channel, kChannelCount> channels_;
  int effectsVolume_ = MIX_MAX_VOLUME;
};

std::unique_ptr<AudioBackend> warnedSilence() {
  logWarning("No sound device, so there is no sound: %s", SDL_GetError());
  return std::make_unique<AudioBackend>();
}

}  // namespace

std::unique_ptr<AudioBackend> openMixerBackend() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return warnedSilence();

  // The mixer keeps this format whatever the device's is: a loop that it resampled would click at its seam.
  constexpr int kNoChanges = 0;
  if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, kBufferFrames, nullptr, kNoChanges) != 0) {
    auto silence = warnedSilence();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return silence;
  }
  return std::make_unique<MixerBackend>();
}

}  // namespace engine
