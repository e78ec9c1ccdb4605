/*
 * Queues what the host posts and hands it to listeners when `deliver` runs. `offer` puts the
 * listeners of one kind in order (fixed ones with a negative priority, then the running scene's
 * from the top, then the other fixed ones) and asks them in turn. A touch listener that accepts a
 * finger's start holds a claim, and gets that finger's moves and end through it. Fingers that no
 * listener swallowed go to the multi-touch listeners as well. Their starts are collected for this,
 * and flushed before moves or an end are told.
 */
#include "engine/input/Input.h"

#include "engine/core/Director.h"
#include "engine/scene/Layer.h"

namespace engine {
namespace {

bool isPresent(const Registration& registration) {
  return !registration.removed && (!registration.node || registration.node->isOnStage());
}

// Null unless the listener is of that kind and can hear now.
template <class Listener>
Listener* hearing(Registration& registration) {
  auto* listener = std::get_if<Listener>(&registration.listener);
  if (!listener || !listener->enabled || !isPresent(registration)) return nullptr;
  return registration.node && registration.node->isPaused() ? nullptr : listener;
}

void tellEnd(Registration& claim, const Touch& touch, bool cancelled) {
  // Unlike `hearing`, this does not ask whether the listener is enabled or its node paused: one
  // that took the start also learns of the end.
  if (!isPresent(claim)) return;
  const TouchListener& listener = std::get<TouchListener>(claim.listener);
  (cancelled && listener.onCancelled ? listener.onCancelled : listener.onEnded)(touch);
}

}  // namespace

Input& input() {
  return processWide<Input>();
}

void Input::postTouchDown(int id, Vec2 location) {
  queue_.push_back({Kind::Down, id, location});
}

void Input::postTouchMove(int id, Vec2 location) {
  queue_.push_back({Kind::Move, id, location});
}

void Input::postTouchUp(int id, Vec2 location) {
  queue_.push_back({Kind::Up, id, location});
}

void Input::postTouchCancel(int id) {
  queue_.push_back({Kind::Cancel, id});
}

void Input::postCancelAllTouches() {
  queue_.push_back({Kind::CancelAll});
}

void Input::postKey(Key key, bool pressed) {
  queue_.push_back({.kind = pressed ? Kind::KeyDown : Kind::KeyUp, .key = key});
}

void Input::postAcceleration(const Acceleration& acceleration) {
  if (accelerometerEnabled_) queue_.push_back({.kind = Kind::Acceleration, .acceleration = acceleration});
}

void Input::postBackground() {
  queue_.push_back({Kind::Background});
}

void Input::postForeground() {
  queue_.push_back({Kind::Foreground});
}

// ---- Listeners

Subscription Input::subscribe(Registration registration) {
  // Keeps `fixed_` sorted by rising priority, with equals in the order they subscribed, which lets
  // `offer` split it at zero.
  const auto place = std::find_if(fixed_.begin(), fixed_.end(),
                                  [&](const auto& other) { return other->priority > registration.priority; });
  return Subscription(*fixed_.insert(place, std::make_shared<Registration>(std::move(registration))));
}

// Walks the tree against the order of drawing.
template <class Listener>
void Input::gather(const Node& node) {
  constexpr bool kIsForTouches =
      std::is_same_v<Listener, TouchListener> || std::is_same_v<Listener, MultiTouchListener>;
  if (kIsForTouches && !node.hearsTouches()) return;
  auto child = node.children().rbegin();
  // With children at z -1, 0 and 2, the order is 2, 0, the node itself, -1. This relies on the
  // children being sorted by z.
  for (; child != node.children().rend() && (*child)->z() >= 0; ++child) gather<Listener>(**child);
  for (const Ref<Registration>& registration : node.listeners_) {
    if (std::holds_alternative<Listener>(registration->listener)) offered_.push_back(registration);
  }
  for (; child != node.children().rend(); ++child) gather<Listener>(**child);
}

// Calls `visit(listener, registration)` for each listener of a kind in turn, until it answers true.
template <class Listener, class Visit>
void Input::offer(Visit visit) {
  // `offered_` serves as a stack: a listener may set off another offer, which appends above `last`
  // and cuts back to where it began.
  const size_t first = offered_.size();
  const auto positive =
      std::find_if(fixed_.begin(), fixed_.end(), [](const auto& one) { return one->priority >= 0; });
  offered_.insert(offered_.end(), fixed_.begin(), positive);
  if (const Scene* scene = director().runningScene()) gather<Listener>(*scene);
  offered_.insert(offered_.end(), positive, fixed_.end());

  for (size_t i = first, last = offered_.size(); i < last; ++i) {
    // A copy, because a nested offer may move the vector's contents while the listener runs.
    const Ref<Registration> registration = offered_[i];
    Listener* listener = hearing<Listener>(*registration);
    if (listener && visit(*listener, registration)) break;
  }
  offered_.resize(first);
}

void Input::offerTogether(Callback<void(std::span<const Touch>)> MultiTouchListener::*handler,
                          std::span<const Touch> touches) {
  if (touches.empty()) return;
  offer<MultiTouchListener>([&](MultiTouchListener& listener, const auto&) {
    (listener.*handler)(touches);
    return false;
  });
}

void Input::dispatch(const std::string& name, const std::any& payload) {
  // Runs at once, outside the queue, so it also works in the background and during a transition.
  offer<CustomListener>([&](CustomListener& listener, const auto&) {
    if (listener.name == name) listener.onEvent(payload);
    return false;
  });
}

// ---- Delivery

void Input::deliver() {
  // What listeners post during the delivery goes into the other vector and waits for the next one.
  delivering_.swap(queue_);
  for (const Event& event : delivering_) deliver(event);
  delivering_.clear();
  flushMoves();
}

void Input::deliver(const Event& event) {
  if (event.kind == Kind::Background || event.kind == Kind::Foreground) {
    return setBackground(event.kind == Kind::Background);
  }
  // Comes after the background check above, or the return to the foreground would be dropped too.
  if (inBackground_ || director().isInTransition()) return;

  switch (event.kind) {
    case Kind::Down:
      return begin(event.id, event.location);
    case Kind::Move:
      // Only the last place counts: moves from A to B and then C between two flushes give one
      // `onMoved`, with A as previous and C as location.
      if (const Ref<Finger> finger = findFinger(event.id)) finger->pendingMove = event.location;
      return;
    case Kind::Up:
      // The finger's last move comes before its end.
      if (const Ref<Finger> finger = findFinger(event.id); finger && finger->pendingMove) flushMoves();
      return end(event.id, event.location);
    case Kind::Cancel:
      return end(event.id, std::nullopt);
    case Kind::CancelAll:
      return cancelAllTouches();
    case Kind::Acceleration:
      return offer<AccelerationListener>([&](AccelerationListener& listener, const auto&) {
        listener.onAcceleration(event.acceleration);
        return false;
      });
    default:
      return offer<KeyListener>([&](KeyListener& listener, const auto&) {
        (event.kind == Kind::KeyDown ? listener.onPressed : listener.onReleased)(event.key);
        // A release is offered afresh, and is not bound to the listener that took the press.
        return listener.swallows;
      });
  }
}

void Input::setBackground(bool background) {
  // A repeated notice stops here, so the application is not told twice.
  if (std::exchange(inBackground_, background) == background) return;
  if (background) cancelAllTouches();
  Application* application = director().application();
  if (application) background ? application->enterBackground() : application->enterForeground();
}

// ---- Touches

Ref<Input::Finger> Input::findFinger(int id) const {
  for (const Ref<Finger>& finger : fingers_) {
    if (finger->touch.id == id) return finger;
  }
  return nullptr;
}

void Input::begin(int id, Vec2 location) {
  end(id, std::nullopt);  // in case the host lost its release
  const auto finger = std::make_shared<Finger>(Finger{{id, location, location, location}});
  // Listed before the offer, so that a listener can already cancel the touch for others from
  // `onBegan`.
  fingers_.push_back(finger);
  offer<TouchListener>([&](TouchListener& listener, const Ref<Registration>& registration) {
    if (!listener.onBegan(finger->touch)) return false;
    finger->claims.push_back(registration);
    // A claim that does not swallow lets the offer go on, so a finger can have several claims.
    return finger->swallowed = listener.swallows;
  });
  if (!finger->swallowed) begun_.push_back(finger->touch);
}

void Input::flushBegins() {
  offerTogether(&MultiTouchListener::onBegan, begun_);
  begun_.clear();
}

void Input::flushMoves() {
  flushBegins();
  moved_.clear();
  // By index, because a listener may change the list. Moves left over when a transition starts
  // stay pending.
  for (size_t i = 0; i < fingers_.size() && !director().isInTransition(); ++i) {
    const Ref<Finger> finger = fingers_[i];
    const std::optional<Vec2> location = std::exchange(finger->pendingMove, std::nullopt);
    if (!location) continue;
    finger->touch.previous = std::exchange(finger->touch.location, *location);
    for (size_t c = 0; c < finger->claims.size(); ++c) {
      const Ref<Registration> claim = finger->claims[c];
      if (TouchListener* listener = claim ? hearing<TouchListener>(*claim) : nullptr) {
        listener->onMoved(finger->touch);
      }
    }
    if (!finger->swallowed) moved_.push_back(finger->touch);
  }
  offerTogether(&MultiTouchListener::onMoved, moved_);
}

void Input::end(int id, std::optional<Vec2> location) {
  const Ref<Finger> finger = findFinger(id);
  if (!finger) return;
  flushBegins();
  // Taken out before the listeners are told, so that a nested call for this finger finds nothing
  // and its end is told once.
  std::erase(fingers_, finger);
  Touch& touch = finger->touch;
  // A cancelled touch stays at its last delivered place; a move still pending is not told.
  touch.previous = std::exchange(touch.location, location.value_or(touch.location));
  for (const Ref<Registration>& claim : finger->claims) {
    if (claim) tellEnd(*claim, touch, !location);
  }
  if (!finger->swallowed) offerTogether(&MultiTouchListener::onEnded, {&touch, 1});
}

void Input::cancelTouchForOthers(int id, const Node& keeper) {
  const Ref<Finger> finger = findFinger(id);
  if (!finger) return;
  // Claims are emptied in place, because a move may be on its way through them.
  for (Ref<Registration>& claim : finger->claims) {
    // The claim is emptied before its listener hears, so it is not told twice. Listeners without a
    // node cannot be the keeper's, and lose their claims too.
    if (claim && claim->node != &keeper) tellEnd(*std::exchange(claim, nullptr), finger->touch, true);
  }
}

void Input::cancelTouchesWithin(const Node& root) {
  // A copy, since listeners may end fingers. The fingers stay down, and other claims on them hold.
  for (const Ref<Finger>& finger : std::vector(fingers_)) {
    for (Ref<Registration>& claim : finger->claims) {
      if (!claim || !isPresent(*claim) || !claim->node || !claim->node->isWithin(root)) continue;
      tellEnd(*std::exchange(claim, nullptr), finger->touch, true);
    }
  }
}

void Input::cancelAllTouches() {
  while (!fingers_.empty()) end(fingers_.front()->touch.id, std::nullopt);
}

void Input::shutDown() {
  // Forgets the fingers without telling their listeners; the subscriptions in `fixed_` stay.
  queue_.clear();
  fingers_.clear();
  inBackground_ = false;
  accelerometerEnabled_ = false;
}

}  // namespace engine
