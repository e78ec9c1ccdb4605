// The desktop's photo album: a folder of PNG files, named after the time at which they were taken.
#pragma once

#include <string>

#include "engine/render/Image.h"

// Lays the photo over white, so that it is opaque. It never replaces a file and never leaves half of one.
// A failure is logged as a warning.
bool savePhoto(engine::Image photo, const std::string& folder);
