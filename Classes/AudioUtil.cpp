/*
 * Plays music and effects subject to three switches that are read from the key/value store at
 * construction. Starting and resuming ask `playsMusic` or `playsEffects`, which need the overall
 * switch and their own; preloading, pausing and stopping go straight to the engine. Changes of a
 * switch end in `saveAudioConfig`, which writes all three together.
 */
#include "Classes/AudioUtil.h"

#include "Classes/EngineApi.h"
#include "Classes/utils/MathUtil.h"
#include "engine/audio/Audio.h"
#include "engine/files/KeyValueStore.h"

namespace {

constexpr const char* kAllAudioKey = "AllAudio";
constexpr const char* kMusicKey = "BgMusic";
constexpr const char* kEffectsKey = "EffectMusic";

}  // namespace

AudioUtil::AudioUtil() {
  audio().setMusicVolume(0.5f);
  audio().setEffectsVolume(1);
  loadAudioConfig();
}

void AudioUtil::loadAudioConfig() {
  allAudioOn = keyValueStore().getBool(kAllAudioKey, true);
  musicOn = keyValueStore().getBool(kMusicKey, true);
  effectsOn = keyValueStore().getBool(kEffectsKey, true);
}

void AudioUtil::saveAudioConfig() const {
  keyValueStore().setBool(kAllAudioKey, allAudioOn);
  keyValueStore().setBool(kMusicKey, musicOn);
  keyValueStore().setBool(kEffectsKey, effectsOn);
  keyValueStore().flush();
}

// ---- Music

void AudioUtil::preloadBackgroundMusic(const std::string& path) {
  audio().preloadMusic(path);
}

void AudioUtil::playBackGroundMusic(const std::string& path) {
  if (path == currentMusic) return;
  currentMusic = path;
  // An empty path neither starts nor stops anything, but it replaces the remembered tune, so that
  // the same tune can be asked for again.
  if (playsMusic() && !path.empty()) audio().playMusic(path, /*loop=*/true);
}

void AudioUtil::stopBackGroundMusic() {
  audio().stopMusic();
}

void AudioUtil::pauseBackgroundMusic() {
  audio().pauseMusic();
}

void AudioUtil::resumeBackgroundMusic() {
  // Music that was paused stays paused if it has been switched off in the meantime.
  if (playsMusic()) audio().resumeMusic();
}

// ---- Effects

void AudioUtil::preloadEffect(const std::string& path) {
  audio().preloadEffect(path);
}

unsigned AudioUtil::playEffect(const std::string& path, bool loop) {
  return playsEffects() ? audio().playEffect(path, loop) : kNoEffect;
}

unsigned AudioUtil::playEffectWithStop(const std::string& path, bool loop, unsigned previousId) {
  // While effects are off, `previousId` is left alone and the result is `kNoEffect`.
  if (playsEffects()) stopEffectBySoundId(previousId);
  return playEffect(path, loop);
}

void AudioUtil::playRandomEffect(const std::vector<std::string>& paths) {
  if (paths.empty()) return;
  // For three paths the bounds are 0 and 2. Without the check for an empty list the upper one
  // would be -1.
  const int index = randomInt(0, static_cast<int>(paths.size()) - 1);
  logDebug("================>index:%d", index);
  playEffect(paths[index]);
}

void AudioUtil::stopEffectBySoundId(unsigned id) {
  audio().stopEffect(id);
}

void AudioUtil::stopAllEffect() {
  audio().stopAllEffects();
}

// ---- The switches

void AudioUtil::setSwitch(bool& which, bool on) {
  // `which` refers to one of the three members, so it must be set before the save, which reads
  // them.
  which = on;
  saveAudioConfig();
}

void AudioUtil::exitStopAndSaveConfig() {
  stopAllEffect();
  stopBackGroundMusic();
  saveAudioConfig();
}

void AudioUtil::closeAllAudio() {
  closeBgMusic();
  closeAllEffect();
  setSwitch(allAudioOn, false);
}

void AudioUtil::closeBgMusic() {
  stopBackGroundMusic();
  setSwitch(musicOn, false);
}

void AudioUtil::closeAllEffect() {
  stopAllEffect();
  setSwitch(effectsOn, false);
}

void AudioUtil::openAllAudio() {
  // Set without a save of its own, because `openBgMusic` saves all three switches right after.
  allAudioOn = true;
  openBgMusic();
  openAllEffect();
}

void AudioUtil::openBgMusic() {
  setSwitch(musicOn, true);
}

void AudioUtil::openAllEffect() {
  setSwitch(effectsOn, true);
}

void AudioUtil::switchAllAudio() {
  // Flips only the overall switch: `musicOn` and `effectsOn` keep their values, whereas
  // `closeAllAudio` clears all three.
  setSwitch(allAudioOn, !allAudioOn);
  if (allAudioOn) return audio().playMusic(currentMusic, /*loop=*/true);
  stopBackGroundMusic();
  stopAllEffect();
}
