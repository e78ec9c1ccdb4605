// Something that a node does over time. Actions are moved, not copied; Actions.h makes them.
#pragma once

#include <memory>

namespace engine {

class Node;

constexpr int kNoTag = -1;

// A sum of frames may fall this short of a duration and still reach it.
constexpr float kTimeTolerance = 1e-4f;

// What an action that has not ended answers: less than any time that is left over.
constexpr float kGoingOn = -1;

inline bool hasEnded(float left) {
  return left >= 0;
}

// One run of an action on a node.
struct ActionRun {
  Node* node;
  bool stopped = false;
  bool removedItsNode = false;  // it goes on to the end of this step, and no further
};

class Motion {
 public:
  virtual ~Motion() = default;

  // Called before the first `advance`, and again for each repeat.
  virtual void start(Node& node) = 0;
  // Once it has ended: the time that is left over. Before: `kGoingOn`. Every running action answers this at
  // every step, so it is a plain number, which comes back in a register.
  virtual float advance(ActionRun& run, float seconds) = 0;
};

using Action = std::unique_ptr<Motion>;

}  // namespace engine
