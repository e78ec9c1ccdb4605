/*
 * Measures, shapes and mixes stereo samples in memory. Functions that reshape a sound change it in
 * place, except `transposed`, which returns a new one. Lengths in seconds become frames through
 * `framesIn`, so equal times round to equal counts. `decay` and `trim` finish with short fades,
 * because a cut through a sounding wave would click.
 */
#include "tools/bake/sounds/Samples.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bake {
namespace {

void scale(SampleFrame& frame, double factor) {
  frame.left *= static_cast<float>(factor);
  frame.right *= static_cast<float>(factor);
}

void add(SampleFrame& sum, const SampleFrame& frame, float factor) {
  sum.left += frame.left * factor;
  sum.right += frame.right * factor;
}

float magnitude(const SampleFrame& frame) {
  return std::max(std::abs(frame.left), std::abs(frame.right));
}

double power(const SampleFrame& frame) {
  return (frame.left * frame.left + frame.right * frame.right) / 2;
}

// A noise that fades in along this curve under one that fades out stays equally loud.
double fadeCurve(size_t position, size_t length) {
  // Halfway both curves stand at 0.707, and the two powers of 0.5 add up to 1. Callers pass a
  // `length` above 0.
  return std::sin(std::numbers::pi / 2 * static_cast<double>(position) / static_cast<double>(length));
}

}  // namespace

size_t framesIn(double seconds) {
  return static_cast<size_t>(std::lround(seconds * kSampleRate));
}

// For amplitudes: -20 gives 0.1, and -6 about 0.5.
float fromDecibels(double decibels) {
  return static_cast<float>(std::pow(10, decibels / 20));
}

float peak(const Samples& samples) {
  float highest = 0;
  for (const SampleFrame& frame : samples) highest = std::max(highest, magnitude(frame));
  return highest;
}

// The root mean square of the loudest tenth of a second. A shorter sound is still divided by the
// whole window, so it measures quieter than its level: half a window at a steady 0.5 gives about
// 0.35.
float loudness(const Samples& samples) {
  const size_t window = framesIn(0.1);
  double energy = 0;
  double most = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    // A running sum: the new frame comes in and the one that leaves the window goes out, so each
    // frame costs the same whatever the window's length.
    energy += power(samples[i]) - (i < window ? 0 : power(samples[i - window]));
    most = std::max(most, energy);
  }
  return static_cast<float>(std::sqrt(most / static_cast<double>(window)));
}

void amplify(Samples& samples, float factor) {
  for (SampleFrame& frame : samples) scale(frame, factor);
}

void makeMono(Samples& samples) {
  for (SampleFrame& frame : samples) frame.left = frame.right = (frame.left + frame.right) / 2;
}

// The outermost frame at a faded end becomes exactly 0. Each fade is cut to the sound's length;
// where both overlap, their factors multiply.
void fade(Samples& samples, double secondsIn, double secondsOut) {
  const size_t in = std::min(framesIn(secondsIn), samples.size());
  const size_t out = std::min(framesIn(secondsOut), samples.size());
  for (size_t i = 0; i < in; ++i) scale(samples[i], fadeCurve(i, in));
  for (size_t i = 0; i < out; ++i) scale(samples[samples.size() - 1 - i], fadeCurve(i, out));
}

void decay(Samples& samples, double seconds) {
  // After `seconds` the level is down to 1/e, about 0.37, and after three times that to 0.05.
  const double step = std::exp(-1 / (seconds * kSampleRate));
  double level = 1;
  for (SampleFrame& frame : samples) {
    scale(frame, level);
    level *= step;
  }
  fade(samples, 0.0005, 0.005);
}

Samples transposed(const Samples& samples, double semitones) {
  const double speed = std::exp2(semitones / 12);
  Samples result;
  // At +12 semitones the speed is 2 and the result half as long. The bound keeps `before + 1`
  // inside, so fewer than two frames give an empty result.
  for (double position = 0; position + 1 < static_cast<double>(samples.size()); position += speed) {
    const auto before = static_cast<size_t>(position);
    // Position 2.25 takes 0.75 of frame 2 and 0.25 of frame 3.
    const auto share = static_cast<float>(position - static_cast<double>(before));
    SampleFrame& frame = result.emplace_back();
    add(frame, samples[before], 1 - share);
    add(frame, samples[before + 1], share);
  }
  return result;
}

void mixInto(Samples& mix, const Samples& layer, double startSeconds, float factor) {
  const size_t start = framesIn(startSeconds);
  // The mix only grows; a layer that ends earlier leaves its length alone.
  mix.resize(std::max(mix.size(), start + layer.size()));
  for (size_t i = 0; i < layer.size(); ++i) add(mix[start + i], layer[i], factor);
}

void trim(Samples& samples) {
  const auto above = [highest = peak(samples)](double decibels) {
    return [floor = highest * fromDecibels(decibels)](const SampleFrame& frame) {
      return magnitude(frame) > floor;
    };
  };
  // Limits are relative to the peak, so a quiet recording is cut like a loud one. The end has the
  // lower limit, which spares a sound that dies away. Pure silence is erased whole.
  samples.erase(std::find_if(samples.rbegin(), samples.rend(), above(-48)).base(), samples.end());

  // A breath is kept in front, so that a soft consonant is not bitten off.
  const auto silence = static_cast<size_t>(std::ranges::find_if(samples, above(-36)) - samples.begin());
  // With 50 ms of silence 42 are cut; with 3 ms nothing is.
  const size_t breath = std::min(silence, framesIn(0.008));
  samples.erase(samples.begin(), samples.begin() + static_cast<ptrdiff_t>(silence - breath));
  fade(samples, 0.001, 0.01);
}

void wrap(Samples& samples, double seconds) {
  const size_t length = framesIn(seconds);
  // What rings on past the loop's end sounds over its beginning: in a loop of 2 seconds, the frame
  // at 2.5 is added at 0.5. `seconds` must come to at least one frame.
  for (size_t i = length; i < samples.size(); ++i) add(samples[i % length], samples[i], 1);
  samples.resize(length);

  // The encoder takes a file's edges for steps out of silence, and rings there. So the seam moves a little
  // earlier, to where the wave crosses zero.
  const auto reach = static_cast<ptrdiff_t>(std::min(length, framesIn(0.01)));
  const auto quietest = std::ranges::min_element(samples.end() - reach, samples.end(), {}, magnitude);
  // A loop may begin anywhere, so turning it loses nothing.
  std::rotate(samples.begin(), quietest, samples.end());
}

}  // namespace bake
