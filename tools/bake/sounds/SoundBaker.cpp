// Bakes a `*.sounds.json` file: renders each recipe, evens out its loudness and encodes it.
#include <algorithm>
#include <map>
#include <random>

#include "tools/bake/Bakers.h"
#include "tools/bake/sounds/Recipe.h"
#include "tools/bake/sounds/Studio.h"

namespace bake {
namespace {

// The loudest tenth of a second, in decibels: voices on top, effects under them, music under both.
constexpr double kVoiceLoudness = -13;
constexpr double kEffectLoudness = -19;
constexpr double kMusicLoudness = -25;

// Leaves room for the encoder's overshoot, and for the music that plays underneath.
constexpr double kHighestPeak = -3.5;

constexpr double kSilence = -90;
constexpr double kQuietestGrain = -14;

using Source = Recipe::Source;

// Strews copies of a grain unevenly but with no long hole, the first at the very start.
Samples scattered(const Samples& grain, const Recipe::Scatter& scatter) {
  // The standard fixes this generator's numbers, though not those of its distributions.
  std::mt19937 random(scatter.count);
  const auto share = [&random] { return static_cast<double>(random()) / std::mt19937::max(); };

  Samples cloud;
  for (int i = 0; i < scatter.count; ++i) {
    const double progress = i == 0 ? 0 : (i + share()) / scatter.count;
    const double semitones = scatter.semitones * (2 * share() - 1) + scatter.rise * progress;
    const float factor = fromDecibels(kQuietestGrain * share());
    mixInto(cloud, transposed(grain, semitones), scatter.seconds * progress, factor);
  }
  return cloud;
}

class SoundBaker final {
 public:
  explicit SoundBaker(const std::vector<SoundEntry>& entries) {
    std::vector<const Recipe*> speeches;
    std::vector<Studio::Line> lines;
    for (const SoundEntry& entry : entries) {
      for (const Recipe* speech : entry.recipe.madeFrom(Source::Speech)) {
        speeches.push_back(speech);
        lines.push_back({speech->text, speech->pace});
      }
    }
    std::vector<Samples> spoken = studio_.speak(lines);
    for (size_t i = 0; i < speeches.size(); ++i) spoken_[speeches[i]] = std::move(spoken[i]);
  }

  std::string bake(const SoundEntry& entry) const {
    const bool isMusic = !entry.recipe.madeFrom(Source::Score).empty();
    const bool isVoice = !entry.recipe.madeFrom(Source::Speech).empty();

    Samples samples = render(entry.recipe);
    if (!isMusic) makeMono(samples);
    if (!entry.loopSeconds) {
      trim(samples);
    } else if (samples.size() >= framesIn(*entry.loopSeconds)) {
      wrap(samples, *entry.loopSeconds);
    } else {
      throw BadSource("loop", "is longer than the sound, which would leave a gap");
    }

    const double target = isMusic ? kMusicLoudness : isVoice ? kVoiceLoudness : kEffectLoudness;
    const float factor = fromDecibels(target + entry.recipe.decibels) / loudness(samples);
    amplify(samples, std::min(factor, fromDecibels(kHighestPeak) / peak(samples)));
    return studio_.encodeMp3(samples, isMusic);
  }

 private:
  // Every layer comes out equally loud but for its gain, whatever it is made from.
  Samples render(const Recipe& recipe) const {
    Samples samples = renderSource(recipe);
    if (!recipe.effects.empty()) samples = studio_.process(std::move(samples), recipe.effects);
    if (recipe.semitones != 0) samples = transposed(samples, recipe.semitones);
    if (recipe.decay) decay(samples, *recipe.decay);
    if (recipe.scatter) samples = scattered(samples, *recipe.scatter);
    fade(samples, recipe.fadeIn, recipe.fadeOut);

    const float level = loudness(samples);
    if (level < fromDecibels(kSilence)) throw std::runtime_error("is or holds a silent layer");
    Samples placed;
    for (const double start : recipe.starts)
      mixInto(placed, samples, start, fromDecibels(recipe.decibels) / level);
    return placed;
  }

  Samples renderSource(const Recipe& recipe) const {
    if (recipe.source == Source::Synth) return studio_.synthesise(recipe.text);
    if (recipe.source == Source::Score) return studio_.play(recipe.text);
    if (recipe.source == Source::Mix) return renderMix(recipe.layers);

    Samples samples = recipe.source == Source::Notes ? studio_.play(recipe.text) : spoken_.at(&recipe);
    trim(samples);
    return samples;
  }

  Samples renderMix(const std::vector<Recipe>& layers) const {
    Samples mix;
    for (const Recipe& layer : layers) mixInto(mix, render(layer), 0);
    return mix;
  }

  Studio studio_;
  std::map<const Recipe*, Samples> spoken_;
};

}  // namespace

void bakeSounds(Job& job) {
  const std::vector<SoundEntry> entries = readSoundEntries(job);
  const SoundBaker baker(entries);
  for (const SoundEntry& entry : entries) {
    std::string mp3;
    try {
      mp3 = baker.bake(entry);
    } catch (const std::exception& error) {
      throw BadSource(entry.file, error.what());
    }
    job.write(entry.file, std::move(mp3));
  }
}

}  // namespace bake
