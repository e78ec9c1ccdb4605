// Installs the real mixer on a device that plays as fast as it can, and listens to what comes out.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

// Left and right samples by turns, from -1 to 1.
using Recording = std::vector<float>;

class Loudspeaker final {
 public:
  static constexpr int kSamplesPerSecond = 2 * 44100;

  Loudspeaker();

  // What is heard from now on.
  Recording listen(double seconds) const;

  // What is heard from the first sound that `start` makes.
  Recording listenTo(const std::function<void()>& start, double seconds) const;

  // Listens on until no more than `count` effects play, and tells whether it came to that.
  bool waitForEffects(int count) const;

  // A file as the mixer decodes it; empty if it cannot.
  Recording decode(const std::string& path) const;
};

float peakOf(std::span<const float> samples);
float rootMeanSquare(std::span<const float> samples);
