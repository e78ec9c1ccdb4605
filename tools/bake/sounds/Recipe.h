// How a sound, or one layer of it, is made: an entry of a `*.sounds.json` file, read and checked.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/bake/Job.h"

namespace bake {

struct Recipe {
  enum class Source { Synth, Notes, Score, Speech, Mix };

  struct Scatter {
    int count = 0;
    double seconds = 0;
    double semitones = 0;
    double rise = 0;
  };

  Source source = Source::Mix;
  std::string text;  // what SoX synthesises, a whole ABC tune, or a spoken line
  double pace = 1;
  std::vector<Recipe> layers;

  // What is done to the source, in this order.
  std::string effects;
  double semitones = 0;
  std::optional<double> decay;
  std::optional<Scatter> scatter;
  double fadeIn = 0;
  double fadeOut = 0;
  std::vector<double> starts{0};
  double decibels = 0;

  // This recipe and all layers under it that are made from such a source.
  std::vector<const Recipe*> madeFrom(Source wanted) const;
};

struct SoundEntry {
  std::string file;
  std::optional<double> loopSeconds;
  Recipe recipe;
};

std::vector<SoundEntry> readSoundEntries(Job& job);

}  // namespace bake
