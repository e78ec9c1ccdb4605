// The game of the face mask and the perfume: a jar asks for three of six flowers, and when they have been
// picked a tap on the spoon makes something of them.
#pragma once

#include "Classes/levels/minigames/MiniGamePopup.h"

struct FlowerJarRecipe {
  // A sound that follows an event of a movement.
  struct Cue {
    std::string movement;
    MovementEvent event = MovementEvent::Start;
    float delay = 0;
    std::string sound;
  };

  struct Pulse {
    float scale = 1;
    float seconds = 0;      // each way
    float fadeSeconds = 0;  // in which a picked flower goes afterwards
  };

  PopupOptions frame;
  Pulse pulse;
  int spoonMovement = 0;            // in which the spoon waits for its tap
  std::vector<int> spoonMovements;  // which that tap plays
  std::string stirSound;
  Cue cue;
  std::string finalMovement;
  std::string jarBone;  // where the done effect plays
};

class FlowerJarPopup : public MiniGamePopup {
 public:
  static constexpr int kFlowersAskedFor = 3;

  // A flower's kind is its bone's display index. A picked one stays among the choices.
  const std::vector<Bone*>& getChoices() const { return choices; }
  // Those that are still asked for.
  const std::vector<Bone*>& getTargets() const { return targets; }
  virtual bool isWaitingForFlower() const = 0;
  bool isWaitingForSpoon() const { return mainArmature->movementIndex() == recipe.spoonMovement; }

 protected:
  // `recipe` is a constant table.
  explicit FlowerJarPopup(const FlowerJarRecipe& recipe);

  // Flies the flower into the bowl or jar, and after the last one goes on to the spoon.
  virtual void playAddFlowerAnimation(int kind, const Bone& choice) = 0;
  // A copy of what `flower` shows flies between two points of the world, and is gone when it lands.
  static void flyFlower(const Bone* flower, Node& parent, int z, Vec2 from, const Bone* to, float endScale,
                        Callback<void()> landed = {});

  int addedFlowerCount = 0;

 private:
  void initUI() override;
  Bone* showFlower(const std::string& boneName, int kind, const char* whenMissing);

  bool onTouchBegan(const Touch& touch) override;
  void checkFlowerTouch(Vec2 point);
  void onFlowerTouched(Bone& choice);
  void flowerTouchAnimation(Bone& flower, bool hide) const;
  void checkSpoonTouch(Vec2 point);
  void onSpoonMovement(MovementEvent event, const std::string& movement);
  void gameComplete();

  const FlowerJarRecipe& recipe;
  std::vector<Bone*> choices;
  std::vector<Bone*> targets;
};
