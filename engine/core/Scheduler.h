// Named repeating timers on a clock with its own time scale. Every node has one; a node that owns more
// advances them from its `tick`.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Callback.h"

namespace engine {

class Scheduler {
 public:
  // Gets the time since its last call.
  using Tick = Callback<void(float seconds)>;

  // Calls `tick` every `interval` (0: every frame) and at most once a frame, the first time after
  // `firstDelay` if that is given. It replaces a timer of the same name.
  void schedule(const std::string& name, float interval, Tick tick, float firstDelay = 0);
  void unschedule(const std::string& name);
  void unscheduleAll();
  bool isScheduled(const std::string& name) const;
  bool isEmpty() const { return timers_.empty(); }

  float timeScale() const { return timeScale_; }
  void setTimeScale(float scale) { timeScale_ = scale; }

  void advance(float seconds);

 private:
  struct Timer {
    std::string name;
    Tick tick;  // empty once unscheduled
    float interval = 0;
    float untilDue = 0;
    float sinceCall = 0;
  };

  std::vector<Timer> timers_;
  float timeScale_ = 1;
};

}  // namespace engine
