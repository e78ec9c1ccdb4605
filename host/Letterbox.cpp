/*
 * Cuts a window down to a portrait frame, then scales such a frame to fit a window and centres it.
 */
#include "host/Letterbox.h"

using namespace engine;

// A window of 1000 by 800 gives a frame of 600 by 800.
Size frameSizeFor(Size window) {
  return {std::min(window.width, std::floor(window.height * 3 / 4)),
          std::min(window.height, std::floor(window.width * 21 / 9))};
}

Rect placeFrame(Size frame, Size window) {
  const Size fitted = frame * std::min(window.width / frame.width, window.height / frame.height);
  const Size size{std::max(std::round(fitted.width), 1.f), std::max(std::round(fitted.height), 1.f)};
  return {{std::floor((window.width - size.width) / 2), std::floor((window.height - size.height) / 2)}, size};
}
