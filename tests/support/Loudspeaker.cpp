/*
 * Runs SDL's disk audio driver without delay into /dev/null, and takes the mixed output in a
 * post-mix callback on the mixer's thread. To listen, the caller lends that callback a tape on its
 * own stack, blocks on the tape's semaphore until enough samples are in, and unhooks the callback
 * before the tape goes. Decoding a file bypasses this path and shares with it the conversion to
 * floats.
 */
#include "tests/support/Loudspeaker.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <semaphore>

#include "engine/audio/Audio.h"
#include "engine/audio/MixerBackend.h"
#include "engine/files/Files.h"

namespace {

constexpr int kMostSecondsToWait = 1000;  // of sound, which passes much faster than the clock

void append(Recording& recording, const Uint8* bytes, size_t size) {
  for (const Sint16 sample : std::span(reinterpret_cast<const Sint16*>(bytes), size / sizeof(Sint16))) {
    // The lowest sample, -32768, becomes exactly -1, and the highest, 32767, stays just below 1.
    recording.push_back(static_cast<float>(sample) / 32768);
  }
}

// Filled on the mixer's thread.
struct Tape {
  size_t length = 0;
  bool waitsForSound = false;
  size_t waited = 0;
  Recording recording;
  std::binary_semaphore full{0};

  void take(const Uint8* bytes, size_t size) {
    // A full tape ignores later buffers, so the binary semaphore is released once and never beyond
    // its maximum of 1.
    if (recording.size() >= length) return;
    waitsForSound = waitsForSound && std::all_of(bytes, bytes + size, std::logical_not());
    waited += size / sizeof(Sint16);
    // After 1000 * 88200 silent samples the tape records the silence, so a `start` that makes no
    // sound gives a silent recording rather than an endless wait.
    if (waitsForSound && waited < size_t{kMostSecondsToWait} * Loudspeaker::kSamplesPerSecond) return;
    // Buffers are taken whole, so a recording may run a little past `length`.
    append(recording, bytes, size);
    if (recording.size() >= length) full.release();
  }
};

}  // namespace

Loudspeaker::Loudspeaker() {
  SDL_setenv("SDL_AUDIODRIVER", "disk", 1);
  SDL_setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
  SDL_setenv("SDL_DISKAUDIODELAY", "0", 1);
  engine::audio().setBackend(engine::openMixerBackend());
  if (Mix_QuerySpec(nullptr, nullptr, nullptr) == 0) throw std::runtime_error("the mixer did not open");
}

Recording Loudspeaker::listen(double seconds) const {
  return listenTo({}, seconds);
}

Recording Loudspeaker::listenTo(const std::function<void()>& start, double seconds) const {
  Tape tape{.length = static_cast<size_t>(seconds * kSamplesPerSecond), .waitsForSound = start != nullptr};
  Mix_SetPostMix([](void* to, Uint8* bytes, int size) { static_cast<Tape*>(to)->take(bytes, size); }, &tape);
  // The callback is in place before this runs, so the first sound cannot slip by.
  if (start) start();
  tape.full.acquire();
  Mix_SetPostMix(nullptr, nullptr);
  return std::move(tape.recording);
}

bool Loudspeaker::waitForEffects(int count) const {
  for (int second = 0; second < kMostSecondsToWait && Mix_Playing(-1) > count; ++second) listen(1);
  return Mix_Playing(-1) == count;
}

Recording Loudspeaker::decode(const std::string& path) const {
  const std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> chunk(
      Mix_LoadWAV(engine::files::fullPath(path).c_str()), Mix_FreeChunk);
  Recording recording;
  if (chunk) append(recording, chunk->abuf, chunk->alen);
  return recording;
}

float peakOf(std::span<const float> samples) {
  float peak = 0;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

float rootMeanSquare(std::span<const float> samples) {
  double energy = 0;
  for (const float sample : samples) energy += sample * sample;
  return static_cast<float>(std::sqrt(energy / static_cast<double>(samples.size())));
}
