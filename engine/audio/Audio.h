// Plays one tune and any number of effects, named by their paths under the resources. What is heard is up
// to the back end, which is silence until the host or a test installs another.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

class Audio final {
 public:
  // An empty pointer is silence. Whatever the former back end plays ends with it.
  void setBackend(std::unique_ptr<AudioBackend> backend);

  // Starts a tune from its beginning, in place of the one that plays.
  void playMusic(const std::string& path, bool loop = false);
  void stopMusic();
  void pauseMusic();
  void resumeMusic();
  void preloadMusic(const std::string& path);

  // A paused tune counts as playing.
  bool isMusicPlaying() const;

  // The id is never 0 and never given twice, also when nothing could be played. An id whose effect has
  // ended, or that was never given, is harmless everywhere.
  EffectId playEffect(const std::string& path, bool loop = false);
  void stopEffect(EffectId id);
  void pauseEffect(EffectId id);
  void resumeEffect(EffectId id);
  void stopAllEffects();
  void pauseAllEffects();
  void resumeAllEffects();
  void stopLoopingEffects();
  void preloadEffect(const std::string& path);

  // Frees an effect's samples, and stops it wherever it plays.
  void unloadEffect(const std::string& path);

  // Volumes run from 0 to 1, and reach what is already playing.
  float musicVolume() const { return musicVolume_; }
  void setMusicVolume(float volume);
  float effectsVolume() const { return effectsVolume_; }
  void setEffectsVolume(float volume);

 private:
  // Logs a missing file the first time that it is asked for. An empty path asks for no sound.
  bool isPresent(const std::string& path);

  std::unique_ptr<AudioBackend> backend_ = std::make_unique<AudioBackend>();
  std::unordered_map<std::string, bool> presence_;
  std::vector<EffectId> loops_;
  EffectId lastId_ = 0;
  bool musicStarted_ = false;
  float musicVolume_ = 1;
  float effectsVolume_ = 1;
};

Audio& audio();

}  // namespace engine
