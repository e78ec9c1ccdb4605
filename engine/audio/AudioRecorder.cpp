/*
 * Keeps a list of the tunes and one of the effects that were started, and answers questions from
 * them. Stopping or pausing changes only a sound's state and removes no entry, so the lists remain
 * a full history in order of starting.
 */
#include "engine/audio/AudioRecorder.h"

#include <algorithm>

#include "engine/audio/Audio.h"

namespace engine {
namespace {

using State = AudioRecorder::State;

// A stopped sound stays stopped; otherwise resuming all effects would revive every one in the
// history.
void setPaused(AudioRecorder::Sound& sound, bool paused) {
  if (sound.state != State::Stopped) sound.state = paused ? State::Paused : State::Playing;
}

}  // namespace

AudioRecorder& AudioRecorder::install() {
  auto recorder = std::make_unique<AudioRecorder>();
  // Taken before the move, which hands over ownership but leaves the object where it is.
  AudioRecorder& installed = *recorder;
  audio().setBackend(std::move(recorder));
  return installed;
}

std::vector<std::string> AudioRecorder::effectPaths() const {
  std::vector<std::string> paths;
  for (const Sound& effect : effects_) paths.push_back(effect.path);
  return paths;
}

int AudioRecorder::timesPlayed(const std::string& effect) const {
  // Counts starts, whatever became of them: three plays give 3 even after all are stopped.
  return static_cast<int>(std::ranges::count(effects_, effect, &Sound::path));
}

std::string AudioRecorder::music() const {
  // Only the latest tune can be heard, and a paused one gives an empty path.
  return !tunes_.empty() && tunes_.back().state == State::Playing ? tunes_.back().path : "";
}

std::vector<std::string> AudioRecorder::loopingEffects() const {
  std::vector<std::string> paths;
  for (const Sound& effect : effects_) {
    if (effect.loop && effect.state != State::Stopped) paths.push_back(effect.path);
  }
  return paths;
}

void AudioRecorder::playMusic(const std::string& path, bool loop) {
  // Does not stop the tune before it; `Audio::playMusic` has already done so.
  tunes_.push_back({.path = path, .loop = loop});
}

void AudioRecorder::stopMusic() {
  if (!tunes_.empty()) tunes_.back().state = State::Stopped;
}

void AudioRecorder::setMusicPaused(bool paused) {
  if (!tunes_.empty()) setPaused(tunes_.back(), paused);
}

void AudioRecorder::playEffect(EffectId id, const std::string& path, bool loop) {
  effects_.push_back({.path = path, .loop = loop, .id = id});
}

void AudioRecorder::stopEffect(EffectId id) {
  // Relies on `Audio` giving each effect its own id. An unknown id changes nothing.
  const auto effect = std::ranges::find(effects_, id, &Sound::id);
  if (effect != effects_.end()) effect->state = State::Stopped;
}

void AudioRecorder::stopAllEffects() {
  for (Sound& effect : effects_) effect.state = State::Stopped;
}

void AudioRecorder::setEffectPaused(EffectId id, bool paused) {
  const auto effect = std::ranges::find(effects_, id, &Sound::id);
  if (effect != effects_.end()) setPaused(*effect, paused);
}

void AudioRecorder::setAllEffectsPaused(bool paused) {
  for (Sound& effect : effects_) setPaused(effect, paused);
}

void AudioRecorder::unloadEffect(const std::string& path) {
  // One path may have been started many times, so all its entries are stopped.
  for (Sound& effect : effects_) {
    if (effect.path == path) effect.state = State::Stopped;
  }
}

}  // namespace engine
