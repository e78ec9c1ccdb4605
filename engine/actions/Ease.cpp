/*
 * Turns a fraction of the time into a fraction of the way, and finds a curve by its name. Each
 * family is written once, as its In form, and `eased` mirrors that to get the Out and InOut forms.
 * Both `eased` and `easeNamed` count through `kFamilies` and `kForms` in step with the enum, so a
 * new curve must take the same place in both.
 */
#include "engine/actions/Ease.h"

#include <array>

#include "engine/core/Geometry.h"

namespace engine {
namespace {

float sineIn(float t) {
  return 1 - std::cos(t * kPi / 2);
}

float quadIn(float t) {
  return t * t;
}

float circleIn(float t) {
  return 1 - std::sqrt(1 - t * t);
}

float backIn(float t) {
  constexpr float kPullBack = 1.7f;  // dips a tenth below the start
  return t * t * (t + kPullBack * (t - 1));
}

// Four arcs, each half as long and a quarter as high as the next. The last is cut at its top.
float bounceIn(float t) {
  // Half the width of the last arc. With the widths of the others that fills the range: 4/11 +
  // 4/11 + 2/11 + 1/11 = 1.
  constexpr float kUnit = 4.f / 11;
  float top = 1;
  float reach = kUnit;
  while (t < top - reach && reach > kUnit / 8) {
    top -= reach * 1.5f;
    reach /= 2;
  }
  return (reach * reach - (t - top) * (t - top)) / (kUnit * kUnit);
}

float elasticIn(float t) {
  // The odd quarter swing ends on the sine's peak, so the curve arrives at 1.
  constexpr float kSwings = 3.25f;
  return t * t * t * t * std::sin(t * kSwings * 2 * kPi);
}

struct Family {
  std::string_view name;
  float (*in)(float);
};

// In the order of `Ease`, where each has its three forms in turn.
constexpr std::array<Family, 6> kFamilies{{{"sine", sineIn},
                                           {"quad", quadIn},
                                           {"circle", circleIn},
                                           {"back", backIn},
                                           {"bounce", bounceIn},
                                           {"elastic", elasticIn}}};
constexpr std::array<std::string_view, 3> kForms{"In", "Out", "InOut"};
constexpr size_t kFirstCurve = static_cast<size_t>(Ease::SineIn);

}  // namespace

float eased(Ease ease, float fraction) {
  if (fraction <= 0) return 0;
  if (fraction >= 1) return 1;
  if (ease == Ease::Linear) return fraction;
  if (ease == Ease::Step) return 0;

  // `BackOut` is 12 in the enum and `SineIn` is 2, so the curve is 10: family 10 / 3 = 3, back,
  // and form 10 % 3 = 1, Out.
  const size_t curve = static_cast<size_t>(ease) - kFirstCurve;
  const auto in = kFamilies[curve / kForms.size()].in;
  switch (curve % kForms.size()) {
    case 0:
      return in(fraction);
    case 1:
      return 1 - in(1 - fraction);
    default:
      return fraction < 0.5f ? in(2 * fraction) / 2 : 1 - in(2 - 2 * fraction) / 2;
  }
}

std::optional<Ease> easeNamed(std::string_view name) {
  if (name == "linear") return Ease::Linear;
  if (name == "step") return Ease::Step;
  size_t curve = kFirstCurve;
  for (const Family& family : kFamilies) {
    for (const std::string_view form : kForms) {
      if (name.starts_with(family.name) && name.substr(family.name.size()) == form) return Ease(curve);
      ++curve;
    }
  }
  return std::nullopt;
}

}  // namespace engine
