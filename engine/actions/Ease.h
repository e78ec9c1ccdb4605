// The curves along which a value goes from one key or pose to the next.
#pragma once

#include <optional>
#include <string_view>

namespace engine {

// clang-format off
enum class Ease {
  Linear, Step,
  SineIn, SineOut, SineInOut,
  QuadIn, QuadOut, QuadInOut,
  CircleIn, CircleOut, CircleInOut,
  BackIn, BackOut, BackInOut,
  BounceIn, BounceOut, BounceInOut,
  ElasticIn, ElasticOut, ElasticInOut,
};
// clang-format on

// Exactly 0 at 0 and 1 at 1; back and elastic curves overshoot in between.
float eased(Ease ease, float fraction);

// By the name that it has in a file, such as "backOut".
std::optional<Ease> easeNamed(std::string_view name);

}  // namespace engine
