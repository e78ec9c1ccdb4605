/*
 * Checks and remembers what the game asks for, and passes it on to the back end. Paths go through
 * `isPresent` before anything is played or preloaded, so the back end gets only files that were
 * found. Volumes and the ids of looping effects are kept here, the former so that a new back end
 * can take them over.
 */
#include "engine/audio/Audio.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/files/Files.h"

namespace engine {

void Audio::setBackend(std::unique_ptr<AudioBackend> backend) {
  // `backend_` is never null, so no other method tests it. `lastId_` is not reset, so ids from the
  // former back end do not come up again.
  backend_ = backend ? std::move(backend) : std::make_unique<AudioBackend>();
  backend_->setMusicVolume(musicVolume_);
  backend_->setEffectsVolume(effectsVolume_);
  loops_.clear();
  musicStarted_ = false;
}

void Audio::playMusic(const std::string& path, bool loop) {
  // Comes before the check, so a missing or empty path still ends the current tune.
  stopMusic();
  if (!isPresent(path)) return;
  backend_->playMusic(path, loop);
  musicStarted_ = true;
}

void Audio::stopMusic() {
  if (std::exchange(musicStarted_, false)) backend_->stopMusic();
}

void Audio::pauseMusic() {
  backend_->setMusicPaused(true);
}

void Audio::resumeMusic() {
  backend_->setMusicPaused(false);
}

void Audio::preloadMusic(const std::string& path) {
  if (isPresent(path)) backend_->preloadMusic(path);
}

bool Audio::isMusicPlaying() const {
  // `musicStarted_` stays true when a tune runs out by itself, so the back end is asked too.
  return musicStarted_ && !backend_->hasMusicEnded();
}

EffectId Audio::playEffect(const std::string& path, bool loop) {
  // Counted up before the check, so the first id is 1 and a missing sound uses one up.
  const EffectId id = ++lastId_;
  if (!isPresent(path)) return id;
  backend_->playEffect(id, path, loop);
  if (loop) loops_.push_back(id);
  return id;
}

void Audio::stopEffect(EffectId id) {
  std::erase(loops_, id);
  backend_->stopEffect(id);
}

void Audio::pauseEffect(EffectId id) {
  backend_->setEffectPaused(id, true);
}

void Audio::resumeEffect(EffectId id) {
  backend_->setEffectPaused(id, false);
}

void Audio::stopAllEffects() {
  loops_.clear();
  backend_->stopAllEffects();
}

void Audio::pauseAllEffects() {
  backend_->setAllEffectsPaused(true);
}

void Audio::resumeAllEffects() {
  backend_->setAllEffectsPaused(false);
}

void Audio::stopLoopingEffects() {
  // An effect ended by `unloadEffect` may still be listed; back ends must accept such ids.
  for (const EffectId id : std::exchange(loops_, {})) backend_->stopEffect(id);
}

void Audio::preloadEffect(const std::string& path) {
  if (isPresent(path)) backend_->preloadEffect(path);
}

void Audio::unloadEffect(const std::string& path) {
  backend_->unloadEffect(path);
}

void Audio::setMusicVolume(float volume) {
  musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
  backend_->setMusicVolume(musicVolume_);
}

void Audio::setEffectsVolume(float volume) {
  effectsVolume_ = std::clamp(volume, 0.0f, 1.0f);
  backend_->setEffectsVolume(effectsVolume_);
}

bool Audio::isPresent(const std::string& path) {
  if (path.empty()) return false;
  // The first answer is kept for good, so a file that appears later is not noticed.
  const auto [entry, isNew] = presence_.try_emplace(path);
  if (isNew) {
    entry->second = files::exists(path);
    if (!entry->second) logBadFile(path, "no such sound");
  }
  return entry->second;
}

Audio& audio() {
  return processWide<Audio>();
}

}  // namespace engine
