/*
 * Keeps the music and effects volumes, hands them to the engine and stores each change. The
 * constructor reads both from `DataHelper` and the destructor writes both back. The music volume
 * reaches the engine through `applyMusicVolume` alone, so that lowering holds whichever call
 * changes it.
 */
#include "Classes/AudioHelper.h"

#include <algorithm>
#include <cmath>

#include "Classes/DataHelper.h"
#include "Classes/utils/NumberText.h"
#include "engine/audio/Audio.h"
#include "engine/files/Base64.h"

using engine::audio;

namespace {

constexpr const char* kMusicVolumeKey = "QVKMOLUME";
constexpr const char* kSoundVolumeKey = "QVKSOLUME";
constexpr float kFullVolume = 1;
constexpr float kLoweredShare = 0.5f;

int lowerings = 0;

// NaN is caught first because `clamp` would let it through. 1.7 becomes 1, and -0.2 becomes 0.
float nearestVolume(double volume) {
  return std::isnan(volume) ? kFullVolume : static_cast<float>(std::clamp<double>(volume, 0, kFullVolume));
}

// Read as text, as `getFloat` would turn what is no number into 0, and so into silence.
float storedVolume(const char* key) {
  return nearestVolume(parseDouble(DataHelper::getInstance()->getString(key, "")).value_or(kFullVolume));
}

[[maybe_unused]] std::string encodeText(const std::string& text) {
  return engine::encodeBase64(text);
}

// A text that is no Base64 stays as it is.
[[maybe_unused]] std::string decodeText(const std::string& text) {
  const std::string decoded = engine::decodeBase64(text);
  return decoded.empty() ? text : decoded;
}

}  // namespace

AudioHelper::LoweredMusic::LoweredMusic() {
  ++lowerings;
  getInstance()->applyMusicVolume();
}

AudioHelper::LoweredMusic::~LoweredMusic() {
  --lowerings;
  getInstance()->applyMusicVolume();
}

AudioHelper::AudioHelper()
    : musicVolume(storedVolume(kMusicVolumeKey)), soundVolume(storedVolume(kSoundVolumeKey)) {
  applyMusicVolume();
  audio().setEffectsVolume(soundVolume);
}

AudioHelper::~AudioHelper() {
  DataHelper& store = *DataHelper::getInstance();
  store.setTogether([&] {
    store.setFloat(kMusicVolumeKey, musicVolume);
    store.setFloat(kSoundVolumeKey, soundVolume);
  });
}

unsigned AudioHelper::playSound(const std::string& path, bool loop) {
  // An effect asked for at volume 0 is never started, so raising the volume later does not bring
  // it in.
  return soundVolume > 0 ? audio().playEffect(path, loop) : 0;
}

void AudioHelper::stopSound(unsigned id) {
  audio().stopEffect(id);
}

void AudioHelper::pauseSound(unsigned id) {
  audio().pauseEffect(id);
}

void AudioHelper::resumeSound(unsigned id) {
  audio().resumeEffect(id);
}

void AudioHelper::preloadSound(const std::string& path) {
  audio().preloadEffect(path);
}

void AudioHelper::unloadSound(const std::string& path) {
  audio().unloadEffect(path);
}

void AudioHelper::playMusic(const std::string& path, bool loop) {
  // Noted before the volume is checked, so that `setMute(false)` can start a track that was asked
  // for while music was off.
  requestedMusic = path;
  if (musicVolume <= 0) return stopMusic();
  // `currentMusic` outlives a stop, so the engine is asked as well; otherwise a stopped track
  // could not be started again.
  if (currentMusic == requestedMusic && audio().isMusicPlaying()) return;
  currentMusic = requestedMusic;
  audio().playMusic(currentMusic, loop);
}

void AudioHelper::stopMusic() {
  audio().stopMusic();
}

void AudioHelper::preloadMusic(const std::string& path) {
  audio().preloadMusic(path);
}

void AudioHelper::changeMusicVolume(float volume) {
  // Compares the clamped value: at 1, a request for 1.5 is no change, and nothing is applied or
  // stored.
  if (nearestVolume(volume) == musicVolume) return;
  musicVolume = nearestVolume(volume);
  applyMusicVolume();
  // The track is stopped, not just silent. Raising the volume alone does not bring it back; that
  // takes `playMusic` or `setMute(false)`.
  if (musicVolume <= 0) stopMusic();
  DataHelper::getInstance()->setFloat(kMusicVolumeKey, musicVolume);
}

void AudioHelper::changeSoundVolume(float volume) {
  if (nearestVolume(volume) == soundVolume) return;
  soundVolume = nearestVolume(volume);
  audio().setEffectsVolume(soundVolume);
  DataHelper::getInstance()->setFloat(kSoundVolumeKey, soundVolume);
}

void AudioHelper::reset() {
  DataHelper::getInstance()->setTogether([this] {
    changeMusicVolume(kFullVolume);
    changeSoundVolume(kFullVolume);
  });
}

void AudioHelper::setMute(bool mute) {
  if (mute) {
    changeMusicVolume(0);
    changeSoundVolume(0);
    return;
  }
  reset();
  // Must follow `reset`, as `playMusic` only stops the music while the volume is 0. Unmuting gives
  // full volumes, not those from before the mute.
  playMusic(requestedMusic, true);
}

void AudioHelper::applyMusicVolume() const {
  audio().setMusicVolume(lowerings > 0 ? musicVolume * kLoweredShare : musicVolume);
}
