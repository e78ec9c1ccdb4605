// A colour of four 8-bit channels.
#pragma once

#include <cstdint>

namespace engine {

constexpr int kOpaque = 255;

struct Color {
  std::uint8_t r = 255;
  std::uint8_t g = 255;
  std::uint8_t b = 255;
  std::uint8_t a = kOpaque;

  // As it is drawn: with its own alpha and `opacity` (0 to 1) multiplied into every channel.
  constexpr Color premultiplied(float opacity = 1) const {
    const float alpha = a * opacity / kOpaque;
    if (alpha == 1) return *this;  // as most pictures are drawn
    const auto times = [alpha](int channel) { return static_cast<std::uint8_t>(channel * alpha + 0.5f); };
    return {times(r), times(g), times(b), times(kOpaque)};
  }

  constexpr bool operator==(const Color&) const = default;
};

constexpr Color kWhite{255, 255, 255};
constexpr Color kBlack{0, 0, 0};
constexpr Color kClear{0, 0, 0, 0};

}  // namespace engine
