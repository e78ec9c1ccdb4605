// What makes `Audio` heard. This base is the silent back end: it takes every order and does nothing.
#pragma once

#include <string>

namespace engine {

using EffectId = unsigned;

// Paths are those of files that exist under the resources. Ids may be of effects that have ended.
class AudioBackend {
 public:
  AudioBackend() = default;
  AudioBackend(const AudioBackend&) = delete;
  AudioBackend& operator=(const AudioBackend&) = delete;
  virtual ~AudioBackend() = default;

  virtual void playMusic(const std::string& /*path*/, bool /*loop*/) {}
  virtual void stopMusic() {}
  virtual void setMusicPaused(bool /*paused*/) {}
  virtual void setMusicVolume(float /*volume*/) {}
  virtual void preloadMusic(const std::string& /*path*/) {}

  // Whether the tune last started has run out, or could not be played.
  virtual bool hasMusicEnded() const { return false; }

  virtual void playEffect(EffectId /*id*/, const std::string& /*path*/, bool /*loop*/) {}
  virtual void stopEffect(EffectId /*id*/) {}
  virtual void stopAllEffects() {}
  virtual void setEffectPaused(EffectId /*id*/, bool /*paused*/) {}
  virtual void setAllEffectsPaused(bool /*paused*/) {}
  virtual void setEffectsVolume(float /*volume*/) {}
  virtual void preloadEffect(const std::string& /*path*/) {}
  virtual void unloadEffect(const std::string& /*path*/) {}
};

}  // namespace engine
