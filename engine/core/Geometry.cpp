#include "engine/core/Geometry.h"

namespace engine {

Transform Transform::of(Vec2 position, float degrees, Vec2 scale) {
  if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
  const float sine = std::sin(radians(degrees));
  const float cosine = std::cos(radians(degrees));
  return {Vec2{cosine, -sine} * scale.x, Vec2{sine, cosine} * scale.y, position};
}

Rect Transform::boundsOf(const Rect& rect) const {
  const Vec2 across = xAxis * rect.size.width;
  const Vec2 up = yAxis * rect.size.height;
  const Vec2 low{std::min(across.x, 0.f) + std::min(up.x, 0.f),
                 std::min(across.y, 0.f) + std::min(up.y, 0.f)};
  return {apply(rect.origin) + low,
          {std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)}};
}

std::optional<Transform> Transform::inverse() const {
  constexpr float kFlat = 1e-10f;
  const float area = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
  if (!(std::abs(area) > kFlat)) return std::nullopt;
  Transform result{Vec2{yAxis.y, -xAxis.y} / area, Vec2{-yAxis.x, xAxis.x} / area, {}};
  result.offset = -result.apply(offset);
  return result;
}

}  // namespace engine
