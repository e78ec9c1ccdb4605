// Points, sizes, rectangles and affine transforms. The origin is at the bottom left and y points up.
#pragma once

#include <algorithm>
#include <cmath>
#include <optional>

namespace engine {

constexpr float kPi = 3.14159265358979f;

constexpr float radians(float degrees) {
  return degrees * (kPi / 180);
}

struct Vec2 {
  float x = 0;
  float y = 0;

  float length() const { return std::hypot(x, y); }

  constexpr bool operator==(const Vec2&) const = default;
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
  constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
  constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
};

// The anchor, or the fraction of a size, that means its middle.
constexpr Vec2 kMiddle{0.5f, 0.5f};

inline float distance(Vec2 a, Vec2 b) {
  return (a - b).length();
}

template <class Value>
constexpr Value mix(Value from, Value to, float fraction) {
  // A fraction of 0.25 between 10 and 20 gives 12.5. Nothing is clamped, so fractions outside 0 to
  // 1 go past the ends.
  return from + (to - from) * fraction;
}

struct Size {
  float width = 0;
  float height = 0;

  constexpr Vec2 at(Vec2 fraction) const { return {width * fraction.x, height * fraction.y}; }
  constexpr Vec2 centre() const { return at(kMiddle); }

  constexpr bool operator==(const Size&) const = default;
  constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
  constexpr Size operator/(float divisor) const { return {width / divisor, height / divisor}; }
};

// Edges count as inside.
struct Rect {
  Vec2 origin;
  Size size;

  static constexpr Rect between(Vec2 low, Vec2 high) { return {low, {high.x - low.x, high.y - low.y}}; }
  // Centre (10, 10) and size 4 by 2 put the origin at (8, 9).
  static constexpr Rect around(Vec2 centre, Size size) { return {centre - size.centre(), size}; }

  constexpr float left() const { return origin.x; }
  constexpr float right() const { return origin.x + size.width; }
  constexpr float bottom() const { return origin.y; }
  constexpr float top() const { return origin.y + size.height; }
  constexpr Vec2 at(Vec2 fraction) const { return origin + size.at(fraction); }
  constexpr Vec2 centre() const { return at(kMiddle); }

  constexpr bool contains(Vec2 point) const {
    return point.x >= left() && point.x <= right() && point.y >= bottom() && point.y <= top();
  }
  // Rectangles that merely share an edge or a corner intersect, though `intersected` then gives a
  // width or height of 0.
  constexpr bool intersects(const Rect& other) const {
    return left() <= other.right() && other.left() <= right() && bottom() <= other.top() &&
           other.bottom() <= top();
  }
  // An empty rectangle is not neutral here: a default one still pulls the result out to the point
  // (0, 0). Start a union from the first real rectangle.
  constexpr Rect united(const Rect& other) const {
    return between({std::min(left(), other.left()), std::min(bottom(), other.bottom())},
                   {std::max(right(), other.right()), std::max(top(), other.top())});
  }
  // Has no size where the two do not meet.
  constexpr Rect intersected(const Rect& other) const {
    const Vec2 low{std::max(left(), other.left()), std::max(bottom(), other.bottom())};
    const Vec2 high{std::min(right(), other.right()), std::min(top(), other.top())};
    // Keeps the size from going negative. Spans 0 to 2 and 5 to 8 give a low of 5 and a high of 2,
    // which is raised to 5, so the width is 0.
    return between(low, {std::max(low.x, high.x), std::max(low.y, high.y)});
  }

  constexpr bool operator==(const Rect&) const = default;
};

// Takes a point to `offset + xAxis * x + yAxis * y`.
struct Transform {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 offset;

  // Scales, then turns clockwise, then moves.
  static Transform of(Vec2 position, float degrees = 0, Vec2 scale = {1, 1}) {
    // Unturned transforms skip the sine and cosine.
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float sine = std::sin(radians(degrees));
    const float cosine = std::cos(radians(degrees));
    // At 90 degrees the x axis becomes (0, -1), so a point to the right goes below, which is
    // clockwise with y up. Each factor stretches a whole axis, and so acts before the turn.
    return {Vec2{cosine, -sine} * scale.x, Vec2{sine, cosine} * scale.y, position};
  }

  constexpr Vec2 apply(Vec2 point) const { return offset + xAxis * point.x + yAxis * point.y; }
  // The upright box around the transformed rectangle.
  Rect boundsOf(const Rect& rect) const {
    // The corners lie at the transformed origin plus nothing, `across`, `up` or both, so two edge
    // vectors are enough to find the box.
    const Vec2 across = xAxis * rect.size.width;
    const Vec2 up = yAxis * rect.size.height;
    // Adds up the parts that reach left or down. A rectangle 4 wide and 2 high, turned by 90
    // degrees, has `across` (0, -4) and `up` (2, 0): the box starts 4 below the transformed origin
    // and is 2 by 4.
    const Vec2 low{std::min(across.x, 0.f) + std::min(up.x, 0.f),
                   std::min(across.y, 0.f) + std::min(up.y, 0.f)};
    return {apply(rect.origin) + low,
            {std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)}};
  }

  // Empty under a scale of 0.
  std::optional<Transform> inverse() const;

  // Applies `inner` first.
  constexpr Transform operator*(const Transform& inner) const {
    // The inner axes are directions, so they pass through the outer axes alone; the inner offset
    // is a point and takes the outer offset as well. Swapping the operands gives a different
    // transform in general.
    return {xAxis * inner.xAxis.x + yAxis * inner.xAxis.y, xAxis * inner.yAxis.x + yAxis * inner.yAxis.y,
            apply(inner.offset)};
  }
};

}  // namespace engine
