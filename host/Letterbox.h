// The portrait frame in a window of any shape.
#pragma once

#include "engine/core/Geometry.h"

// The largest frame in the window whose shape lies between 3:4 and 9:21, in whole pixels.
engine::Size frameSizeFor(engine::Size window);

// A frame of that shape, as large as fits and centred between bars, in whole units of the window.
engine::Rect placeFrame(engine::Size frame, engine::Size window);
