// The road from the host to the listeners. The host posts what happens; `step` delivers it: to negative fixed
// priorities, then to nodes from the topmost drawn down, then to positive fixed priorities.
#pragma once

#include <vector>

#include "engine/input/Registration.h"

namespace engine {

class Input {
 public:
  // The host's queue. Locations are world points. During a scene transition only the last two get through.
  void postTouchDown(int id, Vec2 location);
  void postTouchMove(int id, Vec2 location);
  void postTouchUp(int id, Vec2 location);
  void postTouchCancel(int id);
  void postCancelAllTouches();
  void postKey(Key key, bool pressed);
  void postAcceleration(const Acceleration& acceleration);
  void postBackground();
  void postForeground();

  template <class Listener>
  Subscription listen(Listener listener, int priority = 1) {
    return subscribe({.listener = std::move(listener), .priority = priority});
  }

  // Sends a custom event, at once.
  void dispatch(const std::string& name, const std::any& payload = {});

  // Takes a touch from those that claimed it, with a cancel. `keeper`'s listeners go on hearing it.
  void cancelTouchForOthers(int id, const Node& keeper);
  // Takes their touches from the listeners of `root` and of all below it, with a cancel.
  void cancelTouchesWithin(const Node& root);

  // What the game asks of the host's sensor. Readings are dropped while it is off.
  bool isAccelerometerEnabled() const { return accelerometerEnabled_; }
  void setAccelerometerEnabled(bool enabled) { accelerometerEnabled_ = enabled; }
  float accelerometerInterval() const { return accelerometerInterval_; }
  void setAccelerometerInterval(float seconds) { accelerometerInterval_ = seconds; }

  // The director's.
  void deliver();
  void cancelAllTouches();
  void shutDown();

 private:
  friend class ListenerHandle;

  enum class Kind { Down, Move, Up, Cancel, CancelAll, KeyDown, KeyUp, Acceleration, Background, Foreground };

  struct Event {
    Kind kind;
    int id = 0;
    Vec2 location;
    Key key = Key::Other;
    Acceleration acceleration;
  };

  using Registrations = std::vector<Ref<Registration>>;

  struct Finger {
    Touch touch;
    Registrations claims;
    bool swallowed = false;
    std::optional<Vec2> pendingMove;
  };

  Subscription subscribe(Registration registration);

  template <class Listener>
  void gather(const Node& node);
  template <class Listener, class Visit>
  void offer(Visit visit);
  void offerTogether(Callback<void(std::span<const Touch>)> MultiTouchListener::*handler,
                     std::span<const Touch> touches);

  void deliver(const Event& event);
  void setBackground(bool background);
  Ref<Finger> findFinger(int id) const;
  void begin(int id, Vec2 location);
  void flushBegins();
  void flushMoves();
  void end(int id, std::optional<Vec2> location);

  std::vector<Event> queue_;
  std::vector<Event> delivering_;
  std::vector<Ref<Finger>> fingers_;
  std::vector<Touch> begun_;
  std::vector<Touch> moved_;
  Registrations fixed_;    // by priority
  Registrations offered_;  // a stack of the lists being offered to, as handlers can dispatch in turn
  bool inBackground_ = false;
  bool accelerometerEnabled_ = false;
  float accelerometerInterval_ = 1.f / 60;
};

Input& input();

}  // namespace engine
