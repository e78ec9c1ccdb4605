// One play of a target: look, make the next gesture, look again, until it is won or the player is stuck.
#pragma once

#include "engine/render/GlesBackend.h"
#include "tests/autoplay/Chaos.h"
#include "tests/autoplay/Target.h"

// Writes numbered, named pictures of the frame. Without a folder it does nothing.
class Camera {
 public:
  Camera() = default;
  Camera(GlesBackend& backend, std::string folder) : backend(&backend), folder(std::move(folder)) {}

  void shoot(const std::string& name);

 private:
  GlesBackend* backend = nullptr;
  std::string folder;
  int count = 0;
};

struct Measures {
  int frames = 0;
  int drawCallsMax = 0;
  size_t textureBytesMax = 0;
};

class Session {
 public:
  Session(Target& target, Chaos chaos, Camera& camera, Measures& measures)
      : target(target), chaos(std::move(chaos)), camera(camera), measures(measures) {}

  // False, with a line on where it is stuck, when the player gives up.
  bool play();
  const std::vector<Moment>& getStepEnds() const { return stepEnds; }

 private:
  void look();
  bool hasComeToRest(const Gesture& gesture);
  void make(Gesture gesture);
  void advance();
  void beginStep();

  Target& target;
  Chaos chaos;
  Camera& camera;
  Measures& measures;

  Hand hand{0};
  Gesture last{"launch"};
  bool lastWasNew = true;
  std::optional<Vec2> aimedAt;
  int looksWaited = 0;
  int framesIdle = 0;
  int framesWithoutProgress = 0;
  int lastProgress = 0;
  std::map<std::string, int> visits;
  Moment now;
  std::vector<Moment> stepEnds;
};
