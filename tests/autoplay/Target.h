// Something to be won: levels, by the road from the launch, or one popup.
#pragma once

#include <memory>

#include "tests/autoplay/Gesture.h"

class Target {
 public:
  // Empty for a name that `names` does not give.
  static std::unique_ptr<Target> named(const std::string& name);
  static std::vector<std::string> names();

  virtual ~Target() = default;

  virtual bool start() = 0;
  // Called after every frame.
  virtual void watch() {}
  virtual Move nextMove() = 0;
  virtual bool isWon() const = 0;

  // Names the stretch of the way that the player is on. Being thrown out leads back to an earlier one.
  virtual std::string place() const = 0;
  // What the game itself counts as done where the player is, such as a level's steps. A change is progress
  // even when it comes after a gesture that the player had already made before.
  virtual int progress() const { return 0; }
  // What went wrong with a run that nothing disturbed; empty when all is well.
  virtual std::string complaint() const { return {}; }
};

// The best stars of a level, from 1, as the settings file has them.
int storedStars(int level);
