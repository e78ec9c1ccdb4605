// Sound by three on/off switches (all audio, music, effects), kept in the engine's key/value store. It is
// independent of `AudioHelper` and its volumes.
#pragma once

#include <string>
#include <vector>

#include "Classes/utils/SingleTon.h"

class AudioUtil final : public SingleTon<AudioUtil> {
 public:
  // In place of an effect's id when nothing was played.
  static constexpr unsigned kNoEffect = ~0u;

  AudioUtil();

  void loadAudioConfig();
  void saveAudioConfig() const;

  void preloadBackgroundMusic(const std::string& path);
  // Does nothing for the tune that was asked for last, whether or not that was played.
  void playBackGroundMusic(const std::string& path);
  void stopBackGroundMusic();
  void pauseBackgroundMusic();
  void resumeBackgroundMusic();

  void preloadEffect(const std::string& path);
  unsigned playEffect(const std::string& path, bool loop = false);
  unsigned playEffectWithStop(const std::string& path, bool loop, unsigned previousId);
  void playRandomEffect(const std::vector<std::string>& paths);
  void stopEffectByPath(const std::string& /*path*/) {}
  void stopEffectBySoundId(unsigned id);
  void stopAllEffect();

  // Each of these saves the switches. Opening one starts no music.
  void exitStopAndSaveConfig();
  void closeAllAudio();
  void closeBgMusic();
  void closeAllEffect();
  void openAllAudio();
  void openBgMusic();
  void openAllEffect();
  void switchAllAudio();

 private:
  bool playsMusic() const { return allAudioOn && musicOn; }
  bool playsEffects() const { return allAudioOn && effectsOn; }
  void setSwitch(bool& which, bool on);

  std::string currentMusic;
  bool allAudioOn = true;
  bool musicOn = true;
  bool effectsOn = true;
};
