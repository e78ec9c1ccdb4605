// The actions that take no time, and those that are made of others.
#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

// Hands back all the time it was given, so the next action of a sequence starts within the same
// step.
class Call final : public Motion {
 public:
  explicit Call(Callback<void()> function) : function_(std::move(function)) {}

  void start(Node& /*node*/) override {}

  float advance(ActionRun& /*run*/, float seconds) override {
    function_();
    return seconds;
  }

 private:
  Callback<void()> function_;
};

class RemoveSelf final : public Motion {
 public:
  void start(Node& /*node*/) override {}

  float advance(ActionRun& run, float seconds) override {
    run.node->removeFromParent();
    // Cleared in case the removal stopped this run: `Sequence` would otherwise break off before
    // the calls that follow. `removedItsNode` is what keeps `Repeat` from another round.
    run.stopped = false;
    run.removedItsNode = true;
    return seconds;
  }
};

// A step may cross several parts: after a delay of 0.5 s, a first step of 0.6 s gives the next
// part 0.1 s at once. An empty list ends immediately with all its time left.
class Sequence final : public Motion {
 public:
  explicit Sequence(std::vector<Action> actions) : actions_(std::move(actions)) {}

  void start(Node& node) override {
    current_ = 0;
    running_ = partAt(0);
    if (running_) running_->start(node);
  }

  float advance(ActionRun& run, float seconds) override {
    while (running_) {
      const float left = running_->advance(run, seconds);
      // `stopped` is checked before the next part is started, since the part just run may have
      // called a function that stopped the action.
      if (!hasEnded(left) || run.stopped) return kGoingOn;
      seconds = left;
      running_ = partAt(++current_);
      if (running_) running_->start(*run.node);
    }
    return seconds;
  }

 private:
  Motion* partAt(size_t index) const { return index < actions_.size() ? actions_[index].get() : nullptr; }

  std::vector<Action> actions_;
  size_t current_ = 0;
  // The one at `current_`, so that a step need not read the list.
  Motion* running_ = nullptr;
};

// The part that ends last decides what is left: parts that leave 0.05 s and 0.02 s in one step
// give 0.02 s.
class Together final : public Motion {
 public:
  explicit Together(std::vector<Action> actions) : actions_(std::move(actions)), ended_(actions_.size()) {}

  void start(Node& node) override {
    std::fill(ended_.begin(), ended_.end(), false);
    for (const Action& action : actions_) action->start(node);
  }

  float advance(ActionRun& run, float seconds) override {
    float leastLeft = seconds;
    for (size_t i = 0; i < actions_.size(); ++i) {
      // A part that ended in an earlier step must not be advanced again until `start` clears its
      // mark.
      if (ended_[i]) continue;
      const float left = actions_[i]->advance(run, seconds);
      if (run.stopped) return kGoingOn;
      ended_[i] = hasEnded(left);
      leastLeft = std::min(leastLeft, left);  // "going on" is less than any time
    }
    return leastLeft;
  }

 private:
  // Must stay declared before `ended_`, which takes its size from this list in the constructor.
  std::vector<Action> actions_;
  std::vector<bool> ended_;
};

class Repeat final : public Motion {
 public:
  static constexpr int kForever = -1;

  Repeat(Action action, int times) : action_(std::move(action)), times_(times) {}

  void start(Node& node) override {
    timesLeft_ = times_;
    action_->start(node);
  }

  float advance(ActionRun& run, float seconds) override {
    while (timesLeft_ != 0) {
      const float left = action_->advance(run, seconds);
      if (!hasEnded(left) || run.stopped || run.removedItsNode) return kGoingOn;
      // Starts afresh even after the last round; the loop's condition then ends it.
      action_->start(*run.node);
      if (times_ != kForever) {
        // An endless repeat of an action such as `call` would never leave this loop, as no time is
        // used up. A counted one runs out by itself.
        --timesLeft_;
      } else if (left >= seconds) {
        return kGoingOn;  // it takes no time, so once a step must do
      }
      seconds = left;
    }
    return seconds;
  }

 private:
  Action action_;
  int times_;
  int timesLeft_ = 0;
};

}  // namespace

Action call(Callback<void()> function) {
  return std::make_unique<Call>(std::move(function));
}

Action removeSelf() {
  return std::make_unique<RemoveSelf>();
}

Action sequence(std::vector<Action> actions) {
  return std::make_unique<Sequence>(std::move(actions));
}

Action together(std::vector<Action> actions) {
  return std::make_unique<Together>(std::move(actions));
}

Action repeat(Action action, int times) {
  // Without the lower limit, -1 would be taken for `kForever`. Zero times ends at once.
  return std::make_unique<Repeat>(std::move(action), std::max(times, 0));
}

Action repeatForever(Action action) {
  return std::make_unique<Repeat>(std::move(action), Repeat::kForever);
}

}  // namespace engine
