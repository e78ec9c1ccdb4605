// The back end that plays through the sound device.
#pragma once

#include <memory>

#include "engine/audio/AudioBackend.h"

namespace engine {

// For `audio().setBackend`. Where no sound device opens, it warns and gives the silent back end.
// The director's `shutDown` closes it, and must come before that of SDL.
std::unique_ptr<AudioBackend> openMixerBackend();

}  // namespace engine
