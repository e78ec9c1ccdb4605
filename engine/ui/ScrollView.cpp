/*
 * Moves a container within a clipped view: by the finger, by the speed that a drag leaves behind,
 * or by a timed glide. `drag` follows the finger while `tick` measures its speed, `letGo` passes
 * that on to `coast`, and `glide` sets up what `advanceGlide` carries out. An offset is the
 * container's position: 0 shows its left or bottom end, and a negative one goes towards its right
 * or top end. Scrolling goes through `moveInner`, which reports it, while a resize moves the
 * container without a report.
 */
#include "engine/ui/ScrollView.h"

#include "engine/input/Input.h"
#include "engine/render/DrawList.h"

namespace engine {
namespace {

constexpr float kDragThreshold = 16;  // a small child's tap wanders this far
constexpr float kVelocitySmoothing = 0.4f;
constexpr float kTopSpeed = 3000;
constexpr float kRestingSpeed = 10;
constexpr float kRestingDistance = 0.5f;

// Rates of exponential decay, per second.
constexpr float kFriction = 3.5f;
// After 0.1 seconds about 70 percent of the speed is left within the ends, but only 5 percent
// beyond them.
constexpr float kFrictionBeyondEnd = 30;
constexpr float kSpring = 12;

// Beyond an end the content follows the finger ever less: at this distance, by half.
constexpr float kElasticReach = 30;

constexpr Color kBarColor{0, 0, 0, 70};
constexpr float kBarWidth = 6;
constexpr float kBarMargin = 4;
constexpr float kBarFadeSeconds = 0.4f;

Vec2 asVec2(Size size) {
  return size.at({1, 1});
}

}  // namespace

bool ScrollView::init() {
  if (!inner_) return false;
  setAnchor({});
  setClipping(true);
  setTouchEnabled(true);
  // Kept apart from the container's real size, which `resize` raises to the view's: if 100 is
  // wanted, a view of 300 makes it 300, and one of 200 later makes it 200.
  wantedInnerSize_ = inner_->contentSize();
  inner_->setAnchor({});
  inner_->setPosition({});

  // With the container behind it, the view hears a touch before its items do, and passes it on. What no item
  // takes is swallowed by the container.
  addChild(inner_, -1);
  setSwallows(false);
  backstop_ =
      inner_->listen(TouchListener{.onBegan = [this](const Touch& touch) { return isHit(touch.location); }});
  return true;
}

void ScrollView::onExit() {
  Widget::onExit();
  if (state_ == State::Dragged) letGo(false);
}

// ---- Measures

void ScrollView::setInnerSize(Size size) {
  wantedInnerSize_ = size;
  resize(contentSize(), size);
}

void ScrollView::setContentSize(Size size) {
  resize(size, wantedInnerSize_);
}

void ScrollView::resize(Size view, Size inner) {
  // Taken before the sizes change, so that the content keeps its distance from the top: at the top
  // with 500 in a view of 200 the offset is -300, and with 800 it becomes -600.
  const float fromTop = offset().y - minOffset().y;
  Widget::setContentSize(view);
  inner_->setContentSize({std::max(inner.width, view.width), std::max(inner.height, view.height)});
  inner_->setPosition(withinEnds({offset().x, minOffset().y + fromTop}));
}

Vec2 ScrollView::minOffset() const {
  const Vec2 room = asVec2(contentSize()) - asVec2(innerSize());
  return {std::min(room.x, 0.f), std::min(room.y, 0.f)};
}

Vec2 ScrollView::withinEnds(Vec2 offset) const {
  const Vec2 least = minOffset();
  return {std::clamp(offset.x, least.x, 0.f), std::clamp(offset.y, least.y, 0.f)};
}

Vec2 ScrollView::offsetAt(ScrollEnd end) const {
  if (end == ScrollEnd::Top || end == ScrollEnd::Bottom) {
    return {offset().x, end == ScrollEnd::Top ? minOffset().y : 0};
  }
  return {end == ScrollEnd::Right ? minOffset().x : 0, offset().y};
}

// 1 for each axis along which a finger can move the content, 0 for the other.
Vec2 ScrollView::freeAxes() const {
  const bool x = direction_ != ScrollDirection::Vertical && (bounce_ || minOffset().x < 0);
  const bool y = direction_ != ScrollDirection::Horizontal && (bounce_ || minOffset().y < 0);
  return {x ? 1.f : 0.f, y ? 1.f : 0.f};
}

// ---- Moving

void ScrollView::moveInner(Vec2 offset) {
  if (offset == inner_->position()) return;
  inner_->setPosition(offset);
  report(ScrollEvent::Scrolled);
}

void ScrollView::enter(State state) {
  // The state changes before the report, so that a listener can start another scroll from there.
  const State before = std::exchange(state_, state);
  if (isScrolling()) setTicking(true);
  if (state == State::Resting && before != State::Resting) report(ScrollEvent::CameToRest);
}

void ScrollView::tick(float seconds) {
  if (state_ == State::Coasting) {
    coast(seconds);
  } else if (state_ == State::Gliding) {
    advanceGlide(seconds);
  } else if (state_ == State::Dragged && seconds > 0) {
    // A finger that holds still adds steps of 0, so the speed fades before it lets go: 1000, 600,
    // 360.
    velocity_ = mix(velocity_, std::exchange(draggedThisStep_, {}) / seconds, kVelocitySmoothing);
  }
  barSecondsLeft_ = isScrolling() ? kBarFadeSeconds : std::max(0.f, barSecondsLeft_ - seconds);
  setTicking(barSecondsLeft_ > 0);
}

void ScrollView::setOffset(Vec2 offset) {
  enter(State::Resting);
  moveInner(withinEnds(offset));
}

void ScrollView::scrollToPercentHorizontal(float percent, float seconds, Ease ease) {
  glide({minOffset().x * percent / 100, offset().y}, seconds, ease);
}

void ScrollView::glide(Vec2 to, float seconds, Ease ease) {
  glide_ = {.from = offset(), .to = withinEnds(to), .seconds = seconds, .ease = ease};
  enter(State::Gliding);
}

void ScrollView::advanceGlide(float seconds) {
  glide_.elapsed += seconds;
  const auto hasArrived = [this] { return glide_.elapsed + kTimeTolerance >= glide_.seconds; };
  // The content may have been resized on the way.
  const Vec2 to = withinEnds(glide_.to);
  // A glide of 0 seconds has arrived at its first step, so nothing is divided by 0.
  moveInner(hasArrived() ? to : mix(glide_.from, to, eased(glide_.ease, glide_.elapsed / glide_.seconds)));
  // A listener may have started another scroll.
  if (state_ == State::Gliding && hasArrived()) enter(State::Resting);
}

void ScrollView::coast(float seconds) {
  const auto kept = [seconds](float rate) { return std::exp(-rate * seconds); };
  const auto friction = [&](float beyond) { return kept(beyond == 0 ? kFriction : kFrictionBeyondEnd); };

  const Vec2 next = offset() + velocity_ * seconds;
  const Vec2 inside = withinEnds(next);
  const Vec2 beyond = next - inside;
  velocity_ = velocity_ * Vec2{friction(beyond.x), friction(beyond.y)};

  const bool done = velocity_.length() < kRestingSpeed && beyond.length() < kRestingDistance;
  // In a step of 1/60 second, 20 beyond the end becomes 20 * exp(-0.2), about 16.4. The last step
  // lands on the end itself.
  moveInner(bounce_ && !done ? inside + beyond * kept(kSpring) : inside);
  if (done && state_ == State::Coasting) enter(State::Resting);
}

// ---- The finger

void ScrollView::handleTouch(const Touch& touch, TouchPhase phase) {
  if (phase == TouchPhase::Began) {
    velocity_ = {};  // a touch catches a flung view; one that is beyond its end still springs back
  } else if (phase == TouchPhase::Moved) {
    drag(touch);
  } else if (state_ == State::Dragged) {
    letGo(inertia_ && isTouchable());
  }
  Widget::handleTouch(touch, phase);
}

void ScrollView::drag(const Touch& touch) {
  const Vec2 here = toLocal(touch.location);
  if (state_ != State::Dragged) {
    // Only the way along the free axes counts: 30 sideways in a view that scrolls vertically
    // starts no drag.
    if (((here - toLocal(touch.start)) * freeAxes()).length() < kDragThreshold) return;
    velocity_ = draggedThisStep_ = {};
    enter(State::Dragged);
    input().cancelTouchForOthers(touch.id, *this);
  }

  // Counted from the previous event and not from the start, so the content does not jump by the
  // threshold when a drag begins.
  const Vec2 step = (here - toLocal(touch.previous)) * freeAxes();
  draggedThisStep_ += step;
  const Vec2 next = offset() + step;
  if (!bounce_) return moveInner(withinEnds(next));

  // Only the part of a step that leads further out is damped. From the end, a step of 30 moves 30
  // * 30 / (30 + 30) = 15; another 30 from there moves 30 * 30 / (30 + 45) = 12.
  const auto resisted = [](float from, float by, float end) {
    const float beyond = from + by - end;
    if (beyond * by <= 0) return from + by;
    const float start = (from - end) * by > 0 ? from : end;
    return start + (from + by - start) * kElasticReach / (kElasticReach + std::abs(beyond));
  };
  const Vec2 inside = withinEnds(next);
  moveInner({resisted(offset().x, step.x, inside.x), resisted(offset().y, step.y, inside.y)});
}

void ScrollView::letGo(bool flung) {
  const float speed = velocity_.length();
  // Caps the speed and keeps its direction: 6000 is multiplied by 3000 / 6000, and 1500 by 1. The
  // `max` also avoids a division by a speed of 0.
  velocity_ = flung ? velocity_ * (kTopSpeed / std::max(speed, kTopSpeed)) : Vec2();
  // Entered even without a fling, because coasting is what brings content beyond an end back.
  enter(State::Coasting);
}

// ---- The scroll bar

void ScrollView::draw(DrawList& list, const Transform& toWorld, float opacity) {
  if (!scrollBar_ || barSecondsLeft_ == 0) return;
  const Color color = kBarColor.premultiplied(opacity * barSecondsLeft_ / kBarFadeSeconds);
  const Size view = contentSize();
  // A view of 200 over content of 500 has a share of 0.4: the bar is 80 long, and at offset -300
  // runs from 120 to 200.
  const Vec2 share{view.width / innerSize().width, view.height / innerSize().height};
  const Vec2 start = -offset() * share;
  const Vec2 length = view.at(share);
  if (share.x < 1 && freeAxes().x > 0) {
    list.addQuad(nullptr, toWorld, {{start.x, kBarMargin}, {length.x, kBarWidth}}, {}, color);
  }
  if (share.y < 1 && freeAxes().y > 0) {
    list.addQuad(nullptr, toWorld, {{view.width - kBarMargin - kBarWidth, start.y}, {kBarWidth, length.y}},
                 {}, color);
  }
}

}  // namespace engine
