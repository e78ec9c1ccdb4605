// The baked sounds, measured as the mixer decodes and plays them.
#include <filesystem>
#include <set>

#include "engine/audio/Audio.h"
#include "engine/files/Files.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Loudspeaker.h"

using namespace engine;
using namespace testing;
namespace fs = std::filesystem;

namespace {

// `seconds` is the exact length of one round, not an estimate: expectSeamless() compares it with
// the decoded sample count and allows no tolerance.
struct Loop {
  std::string path;
  double seconds;
};

// isTune() searches this list too, so a tune that is missing here would be held to the loudness of
// an effect.
const Loop kTunes[] = {{"sounds/start_page/default_bg.mp3", 60}, {"sounds/start_page/default_game.mp3", 50}};

const Loop kLoopingEffects[] = {
    {"sounds/0007/electric.mp3", 1.5}, {"sounds/0007/saw.mp3", 0.64},   {"sounds/0007/soundnoise.mp3", 1.5},
    {"sounds/0008/cart.mp3", 1.6},     {"sounds/0008/fry.mp3", 2},      {"sounds/0008/pourmix.mp3", 1.6},
    {"sounds/0008/welded.mp3", 1.5},   {"sounds/public/shower.mp3", 2},
};

bool isTune(const std::string& path) {
  return std::ranges::count(kTunes, path, &Loop::path) > 0;
}

// Two recordings outside the voice folder count as voices by their file names. The answer decides
// both the shortest length allowed and the loudness group.
bool isVoice(const std::string& path) {
  return path.starts_with("sounds/voice/") || path.ends_with("nice_hairstyle.mp3") ||
         path.ends_with("Mn_smells_good.mp3");
}

// Rounds to the nearest sample. Cutting off could lose one for lengths such as 0.64, which have no
// exact binary form, and the loop lengths must match to the sample.
size_t samplesIn(double seconds) {
  return static_cast<size_t>(std::lround(seconds * Loudspeaker::kSamplesPerSecond));
}

// The level of each stretch of that length, a tenth of it apart.
std::vector<float> levels(std::span<const float> samples, double seconds) {
  // A sound shorter than the stretch yields a single level, taken over the whole of it. The
  // stretch must hold at least ten samples, or the step of a tenth would be zero and the loop
  // below would stay where it is.
  const size_t window = std::min(samplesIn(seconds), samples.size());
  std::vector<float> result;
  for (size_t at = 0; at + window <= samples.size(); at += window / 10) {
    result.push_back(rootMeanSquare(samples.subspan(at, window)));
  }
  return result;
}

// How sharply the wave bends at its sharpest. A click is a bend unlike those around it.
float sharpestBend(std::span<const float> samples) {
  float sharpest = 0;
  for (size_t i = 4; i < samples.size(); ++i) {
    // This is zero on a straight line and grows with a sudden turn: 0.1, 0.2, 0.3 give 0.1 - 0.4 +
    // 0.3 = 0, while 0.1, 0.1, 0.3 give 0.2. It reads samples two apart, so direct neighbours are
    // not compared. Fewer than five samples give 0.
    sharpest = std::max(sharpest, std::abs(samples[i] - 2 * samples[i - 2] + samples[i - 4]));
  }
  return sharpest;
}

class SoundsTest : public EngineTest {
 protected:
  static std::vector<std::string> allSounds() {
    std::vector<std::string> paths;
    // Paths are made relative to the resource folder because isTune() and isVoice() compare them
    // in that form.
    for (const fs::path& file : fs::recursive_directory_iterator(bakedResources())) {
      if (file.extension() == ".mp3") paths.push_back(file.lexically_relative(bakedResources()));
    }
    // With no sounds found, the loops of the tests would pass without checking anything.
    EXPECT_THAT(paths, Not(IsEmpty()));
    return paths;
  }

  // Decodes one round by itself, then records `play` for a quarter of a second longer than a round
  // and examines the place where the second round should begin.
  void expectSeamless(const Loop& loop, const std::function<void()>& play) const {
    SCOPED_TRACE(loop.path);
    const Recording round = speaker.decode(loop.path);
    // The checks below take round.size() as the position of the seam, so a wrong length ends them
    // here.
    ASSERT_EQ(round.size(), samplesIn(loop.seconds)) << "the encoder's padding is played";

    const size_t reach = samplesIn(0.25);
    const Recording heard = speaker.listenTo(play, loop.seconds + 0.25);
    // That many samples on either side of the seam, which lies in the middle of the result. It may
    // reach no further than the recording goes on after the first round.
    const auto about = [&](size_t samples) {
      return std::span(heard).subspan(round.size() - samples, 2 * samples);
    };
    EXPECT_TRUE(std::ranges::equal(about(reach).last(reach), std::span(round).first(reach),
                                   [](float a, float b) { return std::abs(a - b) < 0.001f; }))
        << "the second round does not start on time";

    EXPECT_GT(std::ranges::min(levels(about(reach), 0.02)), rootMeanSquare(round) / 20) << "a gap";
    // A bend reads samples i - 4 to i. In the 16 samples about the seam, those that cross it have
    // i from 8 to 11, so they all fit. The stretches compared with them leave these samples out,
    // or a click would raise its own limit.
    const size_t seam = 8;
    const float nearby = std::max(sharpestBend(about(samplesIn(0.02)).first(samplesIn(0.02) - seam)),
                                  sharpestBend(about(samplesIn(0.02)).last(samplesIn(0.02) - seam)));
    EXPECT_LT(sharpestBend(about(seam)), nearby * 1.5f) << "a click";
  }

  Loudspeaker speaker;
};

TEST_F(SoundsTest, EachIsItsOwnAndStartsAtOnceAndNoneIsSilentOrClipped) {
  std::set<std::string> seen;
  for (const std::string& path : allSounds()) {
    SCOPED_TRACE(path);
    EXPECT_TRUE(seen.insert(files::read(path).value()).second) << "another sound is the same file";

    const Recording sound = speaker.decode(path);
    // The lower limit of 0.05 seconds also keeps the first 0.03 seconds, taken below, within the
    // recording.
    ASSERT_GT(sound.size(), samplesIn(isVoice(path) ? 0.5 : 0.05));
    const float peak = peakOf(sound);
    EXPECT_THAT(peak, AllOf(Gt(0.05f), Lt(0.8f)));
    // A sound with a peak of 0.5 must exceed 0.01 within its first 30 milliseconds.
    EXPECT_GT(peakOf(std::span(sound).first(samplesIn(0.03))), peak / 50) << "silence in front";
  }
}

// A sound counts by its loudest tenth of a second, and the groups may not overlap: the quietest
// voice has to beat the loudest effect, and the quietest effect the loudest tune.
TEST_F(SoundsTest, VoicesAreOnTopEffectsUnderThemAndTunesUnderBoth) {
  std::vector<float> voices;
  std::vector<float> effects;
  std::vector<float> tunes;
  for (const std::string& path : allSounds()) {
    Recording sound = speaker.decode(path);
    // The added silence lets a very short sound fill a whole stretch. One of 0.05 seconds is then
    // averaged with as much silence, instead of being measured over a shorter stretch than the
    // others.
    sound.resize(sound.size() + samplesIn(0.1));
    (isTune(path) ? tunes : isVoice(path) ? voices : effects).push_back(std::ranges::max(levels(sound, 0.1)));
  }
  EXPECT_GT(std::ranges::min(voices), std::ranges::max(effects));
  EXPECT_GT(std::ranges::min(effects), std::ranges::max(tunes));
}

TEST_F(SoundsTest, AFirstTipEndsBeforeTheSecondStarts) {
  for (int level = 1; level <= 8; ++level) {
    const Recording tip = speaker.decode(formatText("sounds/voice/leveltips_%d_part_1.mp3", level));
    EXPECT_THAT(tip.size(), AllOf(Gt(samplesIn(2)), Lt(samplesIn(5)))) << level;
  }
}

TEST_F(SoundsTest, TunesLoopWithNoGapOrClick) {
  for (const Loop& tune : kTunes) {
    expectSeamless(tune, [&tune] { audio().playMusic(tune.path, true); });
    audio().stopMusic();
  }
}

TEST_F(SoundsTest, LoopingEffectsLoopWithNoGapOrClick) {
  for (const Loop& effect : kLoopingEffects) {
    expectSeamless(effect, [&effect] { audio().playEffect(effect.path, true); });
    audio().unloadEffect(effect.path);
  }
}

}  // namespace
