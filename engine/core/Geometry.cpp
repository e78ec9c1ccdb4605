/*
 * Inverts a transform through the determinant of its axes.
 */
#include "engine/core/Geometry.h"

namespace engine {

std::optional<Transform> Transform::inverse() const {
  constexpr float kFlat = 1e-10f;
  const float area = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
  // Written negated so that a NaN area is refused too.
  if (!(std::abs(area) > kFlat)) return std::nullopt;
  Transform result{Vec2{yAxis.y, -xAxis.y} / area, Vec2{-yAxis.x, xAxis.x} / area, {}};
  result.offset = -result.apply(offset);
  return result;
}

}  // namespace engine
