// Plays music and effects at the player's volumes, which it keeps between runs. A volume of 0 means off.
#pragma once

#include <string>

#include "Classes/utils/SingleTon.h"

class AudioHelper final : public SingleTon<AudioHelper> {
 public:
  // Halves the music for as long as it, or another like it, lives. The player's volume is not touched.
  class LoweredMusic final {
   public:
    LoweredMusic();
    LoweredMusic(const LoweredMusic&) = delete;
    LoweredMusic& operator=(const LoweredMusic&) = delete;
    ~LoweredMusic();
  };

  AudioHelper();
  ~AudioHelper() override;

  // The effect's id, or 0 while effects are off.
  unsigned playSound(const std::string& path, bool loop = false);
  void stopSound(unsigned id);
  void pauseSound(unsigned id);
  void resumeSound(unsigned id);
  void preloadSound(const std::string& path);
  void unloadSound(const std::string& path);

  // A track that is already playing goes on. While music is off, it is remembered for `setMute(false)`.
  void playMusic(const std::string& path, bool loop = false);
  void stopMusic();
  void preloadMusic(const std::string& path);

  float getMusicVolume() const { return musicVolume; }
  void changeMusicVolume(float volume);
  void changeSoundVolume(float volume);
  // Both volumes back to 1.
  void reset();

  void setMute(bool mute);
  bool isMute() const { return musicVolume == 0 && soundVolume == 0; }

 private:
  void applyMusicVolume() const;

  float musicVolume;
  float soundVolume;
  std::string currentMusic;
  std::string requestedMusic;
};
