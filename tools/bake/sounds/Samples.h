// A sound in memory, and what the baker does to it by itself: mixing, shaping, trimming and measuring.
#pragma once

#include <cstddef>
#include <vector>

namespace bake {

constexpr int kSampleRate = 44100;

struct SampleFrame {
  float left = 0;
  float right = 0;
};

using Samples = std::vector<SampleFrame>;

size_t framesIn(double seconds);
float fromDecibels(double decibels);

float peak(const Samples& samples);

// The root mean square of the loudest tenth of a second.
float loudness(const Samples& samples);

void amplify(Samples& samples, float factor);
void makeMono(Samples& samples);
void fade(Samples& samples, double secondsIn, double secondsOut);

// Lets the sound die away like something struck, to a third in each `seconds`.
void decay(Samples& samples, double seconds);

// Plays it faster or slower, and so higher or lower.
Samples transposed(const Samples& samples, double semitones);

// The mix grows to hold the layer.
void mixInto(Samples& mix, const Samples& layer, double startSeconds, float factor = 1);

// Takes away the silence at both ends.
void trim(Samples& samples);

// Cuts to a length, and lets what rings past it go on at the start: the end then runs into the beginning.
void wrap(Samples& samples, double seconds);

}  // namespace bake
