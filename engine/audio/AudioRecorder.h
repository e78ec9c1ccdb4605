// The back end for tests: it makes no sound, and tells what would have been heard.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

class AudioRecorder final : public AudioBackend {
 public:
  // The recorder knows no lengths: a sound that nothing stops stays `Playing`.
  enum class State { Playing, Paused, Stopped };

  struct Sound {
    std::string path;
    bool loop = false;
    EffectId id = 0;  // 0 for a tune
    State state = State::Playing;
  };

  // Makes a new recorder the back end of `audio()`. It lives until another is installed, or the engine shuts
  // down.
  static AudioRecorder& install();

  // Everything that was started, oldest first.
  const std::vector<Sound>& tunes() const { return tunes_; }
  const std::vector<Sound>& effects() const { return effects_; }
  std::vector<std::string> effectPaths() const;
  int timesPlayed(const std::string& effect) const;

  // The tune that is heard now, or an empty path.
  std::string music() const;

  // The looping effects that have not been stopped.
  std::vector<std::string> loopingEffects() const;

  void playMusic(const std::string& path, bool loop) override;
  void stopMusic() override;
  void setMusicPaused(bool paused) override;
  void playEffect(EffectId id, const std::string& path, bool loop) override;
  void stopEffect(EffectId id) override;
  void stopAllEffects() override;
  void setEffectPaused(EffectId id, bool paused) override;
  void setAllEffectsPaused(bool paused) override;
  void unloadEffect(const std::string& path) override;

 private:
  std::vector<Sound> tunes_;
  std::vector<Sound> effects_;
};

}  // namespace engine
