/*
 * Tests how the audio helper chooses tunes, mutes, reads stored volumes and lowers the music for a
 * while. Each test drives the helper, then compares what the sound double was asked to play, what
 * the engine's volume is and what the settings hold.
 */
#include "Classes/AudioHelper.h"

#include "Classes/DataHelper.h"
#include "engine/audio/Audio.h"
#include "tests/support/GameTest.h"

using namespace engine;

namespace {

constexpr const char* kHomeTune = "sounds/start_page/default_bg.mp3";
constexpr const char* kGameTune = "sounds/start_page/default_game.mp3";
constexpr const char* kClick = "sounds/start_page/button.mp3";

class AudioHelperTest : public GameTest {
 protected:
  // The helper is a singleton, so it is destroyed here to give the next test a fresh one.
  ~AudioHelperTest() override { AudioHelper::destroy(); }

  static AudioHelper& helper() { return *AudioHelper::getInstance(); }
  static float storedMusicVolume() { return DataHelper::getInstance()->getFloat("QVKMOLUME", -1); }
};

TEST_F(AudioHelperTest, RestartsATuneOnlyWhenItIsAnotherOrHasStopped) {
  helper().playMusic(kHomeTune, true);
  helper().playMusic(kHomeTune, true);
  EXPECT_EQ(sounds.tunes().size(), 1u);

  helper().playMusic(kGameTune, true);
  helper().stopMusic();
  helper().playMusic(kGameTune, true);
  // The home tune, the game tune, and the game tune again after the stop.
  EXPECT_EQ(sounds.tunes().size(), 3u);
  EXPECT_EQ(sounds.music(), kGameTune);
}

TEST_F(AudioHelperTest, MuteIsStoredAndUnmuteLoopsTheTuneAskedForMeanwhile) {
  helper().playMusic(kHomeTune, true);
  helper().changeMusicVolume(0);
  // A music volume of 0 alone does not count as mute.
  EXPECT_FALSE(helper().isMute());
  helper().setMute(true);
  helper().playMusic(kGameTune, false);
  EXPECT_TRUE(helper().isMute());
  EXPECT_EQ(helper().playSound(kClick), 0u);
  EXPECT_EQ(sounds.music(), "");
  EXPECT_EQ(storedMusicVolume(), 0);
  EXPECT_EQ(DataHelper::getInstance()->getFloat("QVKSOLUME", -1), 0);

  helper().setMute(false);
  EXPECT_EQ(sounds.music(), kGameTune);
  // The tune was asked for without a loop while muted, yet it comes back looped.
  EXPECT_TRUE(sounds.tunes().back().loop);
  EXPECT_NE(helper().playSound(kClick), 0u);
  EXPECT_EQ(sounds.timesPlayed(kClick), 1);
}

TEST_F(AudioHelperTest, ReadsAnyStoredVolumeAsOneFromZeroToOne) {
  const std::pair<const char*, float> cases[] = {
      {"0.25", 0.25f}, {"7", 1}, {"-3", 0}, {"1e300", 1}, {"-inf", 0}, {"nan", 1}, {"loud", 1}, {"", 1},
  };
  for (const auto& [text, volume] : cases) {
    SCOPED_TRACE(text);
    // The helper must go before the texts are stored, so that the next helper() starts from them.
    AudioHelper::destroy();
    for (const char* key : {"QVKMOLUME", "QVKSOLUME"}) DataHelper::getInstance()->setString(key, text);
    EXPECT_EQ(helper().getMusicVolume(), volume);
    EXPECT_EQ(audio().musicVolume(), volume);
    EXPECT_EQ(audio().effectsVolume(), volume);
  }
}

TEST_F(AudioHelperTest, LoweredMusicIsHalvedOnceAndNeverStored) {
  helper().changeMusicVolume(0.8f);
  {
    // A second one inside the first neither halves the volume again nor restores it at its end:
    // 0.8 stays at 0.4.
    const AudioHelper::LoweredMusic first;
    { const AudioHelper::LoweredMusic second; }
    EXPECT_FLOAT_EQ(audio().musicVolume(), 0.4f);
    EXPECT_FLOAT_EQ(storedMusicVolume(), 0.8f);

    helper().reset();
    // The reset puts the volume back to 1, which is still halved until `first` ends.
    EXPECT_EQ(audio().musicVolume(), 0.5f);
  }
  EXPECT_EQ(audio().musicVolume(), 1);
}

}  // namespace
