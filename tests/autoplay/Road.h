// The way of a child through the game: from the launch over home and map into each level, and back to the
// map.
#pragma once

#include <set>

#include "Classes/GameLauncher.h"
#include "tests/autoplay/Players.h"
#include "tests/autoplay/Target.h"

class Road final : public Target {
 public:
  explicit Road(std::vector<int> levels) : levels(std::move(levels)) {}

  bool start() override;
  void watch() override;
  Move nextMove() override;
  bool isWon() const override;
  std::string place() const override { return lastPlace; }
  int progress() const override;

 private:
  // 0 when all are won.
  int wantedLevel() const;
  Move playMap(Node& map) const;

  GameLauncher launcher;
  std::vector<int> levels;
  std::set<int> finishedLevels;
  std::string lastPlace;
  int framesInScene = 0;
};

// The next gesture in a level, whatever is up: its tips, a dialog, a popup, its own steps or the heart box.
Move playLevel(LevelScript& level);
