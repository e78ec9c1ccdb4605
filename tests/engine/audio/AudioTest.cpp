/*
 * Checks playback at two levels. The first tests look at bookkeeping: reported problems, effect
 * ids and what a recorder in place of the backend was told to play. The MixerTest cases listen to
 * the mixed output through a loudspeaker and compare its level with one measured earlier in the
 * same test, so they depend on no absolute loudness.
 */
#include "engine/audio/Audio.h"

#include <cstdlib>

#include "engine/audio/AudioRecorder.h"
#include "engine/audio/MixerBackend.h"
#include "engine/files/Files.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Loudspeaker.h"

using namespace engine;
using namespace testing;

namespace {

const std::string kTune = "sounds/start_page/default_bg.mp3";
const std::string kPop = "sounds/start_page/button.mp3";
const std::string kShower = "sounds/public/shower.mp3";
const std::string kSaw = "sounds/0007/saw.mp3";

using AudioTest = EngineTest;

TEST_F(AudioTest, AMissingFileIsOneProblemEvenInSilence) {
  const EffectId first = audio().playEffect("sounds/misspelt.mp3");
  // Asking again for the same missing file adds no problem, yet it returns a fresh id that is not
  // zero. The empty music name below is not reported at all.
  const EffectId second = audio().playEffect("sounds/misspelt.mp3");
  audio().playMusic("sounds/lost.mp3", true);
  audio().playMusic("", true);

  EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("sounds/misspelt.mp3"), HasSubstr("sounds/lost.mp3")));
  EXPECT_NE(first, 0u);
  EXPECT_THAT(second, AllOf(Ne(0u), Ne(first)));
  EXPECT_FALSE(audio().isMusicPlaying());
}

TEST_F(AudioTest, LoopingEffectsEndWithTheirSceneAndAllElsePlaysOn) {
  const AudioRecorder& heard = AudioRecorder::install();
  audio().playMusic(kTune, true);
  audio().playEffect(kPop);
  audio().playEffect(kShower, true);

  director().replaceScene(Scene::create(), 1);
  // The scenes change half way through the one-second fade, so at 0.6 the old scene's loop has to
  // be gone.
  advance(0.6f);
  EXPECT_THAT(heard.loopingEffects(), IsEmpty());
  EXPECT_EQ(heard.effects().front().state, AudioRecorder::State::Playing);
  EXPECT_EQ(heard.music(), kTune);

  // The fade is still going, but this one is the new scene's.
  audio().playEffect(kSaw, true);
  advance(1);
  EXPECT_THAT(heard.loopingEffects(), ElementsAre(kSaw));
}

TEST_F(AudioTest, WithNoSoundDeviceItWarnsAndRunsOn) {
  // Has to be set before the backend opens, because SDL reads the driver's name when it starts
  // audio.
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  audio().setBackend(openMixerBackend());
  audio().playMusic(kTune, true);

  // The music counts as playing although nobody can hear it, so game logic that asks runs the same
  // without a device.
  EXPECT_TRUE(audio().isMusicPlaying());
  EXPECT_THAT(logLines(), ElementsAre(HasSubstr("No sound device")));
}

class MixerTest : public EngineTest {
 protected:
  // Long enough for a whole round of the shower.
  float level() const { return rootMeanSquare(speaker.listen(2)); }

  Loudspeaker speaker;
};

TEST_F(MixerTest, StoppingAFinishedEffectStopsNothingElse) {
  const EffectId pop = audio().playEffect(kPop);
  // The pop must be over before the shower starts: its id is then stale, and the shower may have
  // been given the same channel.
  ASSERT_TRUE(speaker.waitForEffects(0));
  const EffectId shower = audio().playEffect(kShower, true);
  const float full = level();
  ASSERT_GT(full, 0);

  // Zero and the largest id stand for ids that no effect here has; none of the three may touch the
  // shower.
  for (const EffectId stale : {pop, 0u, ~0u}) {
    audio().pauseEffect(stale);
    audio().stopEffect(stale);
  }
  EXPECT_NEAR(level(), full, full / 100);

  audio().stopEffect(shower);
  EXPECT_TRUE(speaker.waitForEffects(0));
}

TEST_F(MixerTest, EffectsPauseResumeAndFollowTheVolume) {
  const EffectId shower = audio().playEffect(kShower, true);
  const float full = level();
  ASSERT_GT(full, 0);

  audio().pauseEffect(shower);
  EXPECT_EQ(level(), 0);
  audio().resumeEffect(shower);
  audio().setEffectsVolume(0.5f);
  EXPECT_NEAR(level(), full / 2, full / 50);

  audio().pauseAllEffects();
  EXPECT_EQ(level(), 0);
  audio().stopAllEffects();
  // Resuming must not bring back effects that were stopped while paused.
  audio().resumeAllEffects();
  EXPECT_EQ(level(), 0);

  audio().playEffect(kShower, true);
  // The volume also holds for effects started later, and the earlier pause does not.
  EXPECT_NEAR(level(), full / 2, full / 50);
  audio().unloadEffect(kShower);
  EXPECT_EQ(level(), 0);
}

TEST_F(MixerTest, AFloodOfEffectsLeavesALoopItsChannel) {
  audio().playEffect(kShower, true);
  // Far more than can sound at once. Whatever is dropped, it must not be the loop, which is the
  // one effect left at the end.
  for (int i = 0; i < 200; ++i) audio().playEffect("sounds/public/alldone.mp3");

  EXPECT_TRUE(speaker.waitForEffects(1));
  EXPECT_GT(level(), 0);
}

TEST_F(MixerTest, MusicPausesResumesStopsAndRunsOut) {
  audio().playMusic(kTune, true);
  audio().pauseMusic();
  EXPECT_EQ(level(), 0);
  // Paused music still counts as playing.
  EXPECT_TRUE(audio().isMusicPlaying());
  audio().resumeMusic();
  EXPECT_GT(level(), 0);
  audio().setMusicVolume(0);
  EXPECT_EQ(level(), 0);
  audio().setMusicVolume(1);

  audio().pauseMusic();
  audio().stopMusic();
  audio().resumeMusic();
  EXPECT_EQ(level(), 0);

  // Listening has to begin before the short sound does, so the start is passed in as a function.
  // Having run out without a loop, it no longer counts as playing.
  EXPECT_GT(peakOf(speaker.listenTo([] { audio().playMusic(kPop); }, 1)), 0);
  EXPECT_FALSE(audio().isMusicPlaying());
}

TEST_F(MixerTest, ADamagedFileIsOneLineAndNoSound) {
  const std::string whole = files::read(kShower).value();
  const std::map<std::string, std::string> damaged = {{"empty.mp3", ""},
                                                      {"stub.mp3", whole.substr(0, 10)},
                                                      {"half.mp3", whole.substr(0, whole.size() / 2)},
                                                      {"text.mp3", "<svg>This is no sound at all.</svg>"}};
  for (const auto& [name, bytes] : damaged) {
    SCOPED_TRACE(name);
    const std::string path = writeFile(name, bytes);
    audio().playEffect(path, true);
    // The second try must stay silent in the log. Music reports the same path once more, because
    // effects and music each note their own failures.
    audio().playEffect(path, true);
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr(path)));

    audio().playMusic(path, true);
    audio().playMusic(path, true);
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr(path)));
    EXPECT_FALSE(audio().isMusicPlaying());
    EXPECT_EQ(level(), 0);
  }
}

}  // namespace
