// The programs that make sound, each run with no shell in a scratch folder that goes with the studio.
// All give the same bytes for the same input, and throw with the program's own complaint.
#pragma once

#include <string>
#include <vector>

#include "tools/bake/Job.h"
#include "tools/bake/sounds/Samples.h"

namespace bake {

class Studio final {
 public:
  struct Line {
    std::string text;
    double pace = 1;
  };

  Studio();
  Studio(const Studio&) = delete;
  Studio& operator=(const Studio&) = delete;
  ~Studio();

  // These take the words that follow "synth" on SoX's command line, and a chain of SoX's effects.
  Samples synthesise(const std::string& description) const;
  Samples process(Samples samples, const std::string& effects) const;

  Samples play(const std::string& abcTune) const;

  // Takes many lines at once, because Festival is slow to start.
  std::vector<Samples> speak(const std::vector<Line>& lines) const;

  // The file records the encoder's padding, so that a decoder gives back exactly as many samples.
  std::string encodeMp3(const Samples& samples, bool stereo) const;

 private:
  // Gives what the program printed.
  std::string run(std::vector<std::string> command) const;
  Samples runSox(const std::string& input, const std::string& effects) const;
  void write(const std::string& name, std::string_view bytes) const;
  void writeSamples(const Samples& samples) const;
  Samples readSamples() const;

  fs::path folder_;
};

}  // namespace bake
