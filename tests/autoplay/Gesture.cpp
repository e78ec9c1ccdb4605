/*
 * Turns taps, drags, rubs and pinches into events with frame numbers, and posts them to the input
 * queue. The touch builders lay out their points and pass them to addStroke(), which sets the
 * timing of down, moves and lift. Hand::begin() takes a gesture over and starts at frame 0; after
 * that, act() has to be called once a frame until the hand is no longer busy.
 */
#include "tests/autoplay/Gesture.h"

#include "engine/core/Director.h"
#include "engine/input/Input.h"

namespace {

constexpr float kPointsPerFrame = 14;

// Needs at least one corner. The first is included, and later ones are reached exactly.
std::vector<Vec2> pathThrough(const std::vector<Vec2>& corners) {
  std::vector<Vec2> points{corners.front()};
  for (size_t i = 1; i < corners.size(); ++i) {
    // Rounded up, so no step exceeds the limit: 100 points take 8 steps of 12.5. A repeated corner
    // still takes one step, which also avoids dividing by zero.
    const float steps = std::max(std::ceil(distance(corners[i - 1], corners[i]) / kPointsPerFrame), 1.f);
    for (float step = 1; step <= steps; ++step)
      points.push_back(mix(corners[i - 1], corners[i], step / steps));
  }
  return points;
}

// Applied only on posting, so a gesture itself may hold points beyond the edge.
Vec2 insideTheFrame(Vec2 point) {
  const Rect frame = director().view().visibleRect();
  return {std::clamp(point.x, frame.left() + 1, frame.right() - 1),
          std::clamp(point.y, frame.bottom() + 1, frame.top() - 1)};
}

void post(Gesture::Kind kind, int finger, Vec2 at) {
  switch (kind) {
    case Gesture::Kind::Down:
      return input().postTouchDown(finger, at);
    case Gesture::Kind::Move:
      return input().postTouchMove(finger, at);
    case Gesture::Kind::Up:
      return input().postTouchUp(finger, at);
    case Gesture::Kind::Cancel:
      return input().postTouchCancel(finger);
    case Gesture::Kind::BackKeyDown:
      return input().postKey(Key::Back, true);
    case Gesture::Kind::BackKeyUp:
      return input().postKey(Key::Back, false);
    case Gesture::Kind::Background:
      return input().postBackground();
    case Gesture::Kind::Foreground:
      return input().postForeground();
  }
}

}  // namespace

int Gesture::frames() const {
  int count = 0;
  // The last frame number plus one, whatever the order of the events. An empty gesture has 0
  // frames and never makes a hand busy.
  for (const Event& event : events) count = std::max(count, event.frame + 1);
  return count;
}

Gesture& Gesture::addStroke(const std::vector<Vec2>& points, int firstFrame, int finger) {
  constexpr int kFramesBeforeLifting = 3;
  int frame = firstFrame;
  for (const Vec2 point : points) {
    events.push_back({frame, frame == firstFrame ? Kind::Down : Kind::Move, finger, point});
    ++frame;
  }
  // The finger rests on the last point before it lifts. Three points from frame 0 go down at 0,
  // move at 1 and 2, and lift at 6. `points` must not be empty.
  events.push_back({frame + kFramesBeforeLifting, Kind::Up, finger, points.back()});
  return *this;
}

Gesture tapAt(std::string name, Vec2 at) {
  return Gesture{std::move(name)}.addStroke({at});
}

Gesture dragThrough(std::string name, const std::vector<Vec2>& corners) {
  return Gesture{std::move(name)}.addStroke(pathThrough(corners));
}

Gesture rub(std::string name, Vec2 from, Vec2 centre, Vec2 reach, int moves) {
  constexpr float kTurnPerMove = 0.4f;
  std::vector<Vec2> points = pathThrough({from, centre});
  for (int move = 0; move < moves; ++move) {
    // A full turn takes about 16 moves, as 16 times 0.4 is just over two pi. The first point lies
    // `reach.x` to the side of the centre.
    points.push_back(centre + reach * Vec2{std::cos(move * kTurnPerMove), std::sin(move * kTurnPerMove)});
  }
  return Gesture{std::move(name)}.addStroke(points);
}

Gesture pinch(std::string name, Vec2 centre, float fromApart, float toApart) {
  const Vec2 from{fromApart / 2, 0};
  const Vec2 to{toApart / 2, 0};
  return Gesture{std::move(name)}
      .addStroke(pathThrough({centre - from, centre - to}))
      .addStroke(pathThrough({centre + from, centre + to}), 0, 1);
}

Gesture pressBack(std::string name) {
  return {std::move(name), {{0, Gesture::Kind::BackKeyDown}, {5, Gesture::Kind::BackKeyUp}}};
}

void Hand::begin(Gesture next) {
  gesture = std::move(next);
  frame = 0;
  length = gesture.frames();
}

void Hand::act() {
  if (!isBusy()) return;
  // Searches the whole list each frame because events need not be sorted: the second finger of a
  // pinch is appended after the first has lifted.
  for (const Gesture::Event& event : gesture.events) {
    // The offset keeps the fingers of two hands apart when both are at work.
    if (event.frame == frame) post(event.kind, firstFinger + event.finger, insideTheFrame(event.at));
  }
  ++frame;
}
