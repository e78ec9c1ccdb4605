// The root of every level: which level is current, the counted pause, the one-second timer, and the record of
// stars and of the furthest level.
#pragma once

#include <string>

#include "Classes/libs/studio_extends/StudioLayer.h"

class BaseLevelLayer : public StudioLayer {
 public:
  // Builds the level of that index, clamped to those that exist, and makes it the current one.
  static Ref<BaseLevelLayer> getLevelLayer(int index);
  static int getCurrentLevelIndex() { return currentLevelIndex; }
  static int getLevelsSize();

  // In hearts.
  virtual int getLevelScore() const = 0;
  // In stars, 0 to 3.
  virtual int getLevelEvaluation() const = 0;
  virtual bool isGameSuccess() const = 0;

  // Pauses nest, and each answers whether it was the outermost. Only the layer itself is held: its tools,
  // popups and armatures go on.
  virtual bool pauseGame();
  virtual bool resumeGame();
  bool isGamePaused() const { return pauseCount > 0; }
  bool isFinished() const { return finished; }

  // Each builds a new level in a new scene.
  virtual void resetGame();
  virtual void nextLevel();
  // Freezes the level, and saves its stars if it was won.
  virtual void finishGame();

  void setTimeUpdateEnable(bool enabled);
  const std::string& getLevelName() const { return levelName; }

 protected:
  bool initWithoutUI(bool timeUpdateEnabled);
  bool initWithUI(const std::string& uiFile, bool timeUpdateEnabled);
  virtual void timeUpdate(float seconds);

 private:
  void initLevel(bool timeUpdateEnabled);
  void scheduleTimeUpdate(float firstDelay);
  void saveStars() const;
  static void saveFurthestLevel();

  static inline int currentLevelIndex = 0;

  std::string levelName;
  int pauseCount = 0;
  bool finished = false;
};
