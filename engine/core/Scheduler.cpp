/*
 * Counts named timers down on scaled time and calls those that fall due. Unscheduling only empties
 * a timer's tick, so the indices that `advance` walks by stay valid when a tick schedules or
 * unschedules; the emptied entries go once the pass is over.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/actions/Action.h"

namespace engine {

void Scheduler::schedule(const std::string& name, float interval, Tick tick, float firstDelay) {
  unschedule(name);
  timers_.push_back({name, std::move(tick), interval, firstDelay > 0 ? firstDelay : interval});
}

void Scheduler::unschedule(const std::string& name) {
  for (Timer& timer : timers_) {
    if (timer.name == name) timer.tick = nullptr;
  }
}

void Scheduler::unscheduleAll() {
  for (Timer& timer : timers_) timer.tick = nullptr;
}

bool Scheduler::isScheduled(const std::string& name) const {
  return std::any_of(timers_.begin(), timers_.end(),
                     [&](const Timer& timer) { return timer.tick && timer.name == name; });
}

void Scheduler::advance(float seconds) {
  seconds *= timeScale_;
  // By index and up to the present count, because a tick may schedule more.
  for (size_t i = 0, count = timers_.size(); i < count; ++i) {
    Timer& timer = timers_[i];
    timer.sinceCall += seconds;
    timer.untilDue -= seconds;
    if (timer.untilDue > kTimeTolerance) continue;
    // The overshoot shortens the next wait: with interval 0.5 and 0.1 to go, a step of 0.25 leaves
    // 0.35. Calls missed in a long step are dropped, and their time reaches the tick in `elapsed`.
    timer.untilDue = std::max(timer.untilDue + timer.interval, 0.f);
    const float elapsed = timer.sinceCall;
    timer.sinceCall = 0;
    timer.tick(elapsed);
  }
  std::erase_if(timers_, [](const Timer& timer) { return !timer.tick; });
}

}  // namespace engine
