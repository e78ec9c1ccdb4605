// The back end that plays through the sound device.
#pragma once

#include <memory>

#include "engine/audio/AudioBackend.h"

namespace engine {

// For `audio().setBackend`. Where no sound device opens, it warns and gives the silent back end.
// Put another back end in its place before SDL is shut down.
std::unique_ptr<AudioBackend> openMixerBackend();

}  // namespace engine
