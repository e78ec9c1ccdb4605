/*
 * Runs the loop that plays a target: it looks at intervals while the hand is idle, holds a move
 * back until its starting point has settled, and lets the hand carry it out frame by frame. Each
 * frame goes through advance, which steps the game, updates the counters that decide when to give
 * up, and takes pictures. The moments at which steps end are collected on the way for the caller.
 */
#include "tests/autoplay/Session.h"

#include <cstdio>
#include <fstream>
#include <utility>

#include "engine/core/Director.h"
#include "tests/autoplay/Players.h"
#include "tests/support/Sandbox.h"

namespace {

constexpr int kPatience = 2 * 60 * 60;  // frames
constexpr int kMostVisitsToAPlace = 60;
constexpr int kFramesBetweenLooks = 8;
constexpr int kFramesOfRest = 16;
constexpr int kMostLooksForRest = 7;
// 14 lies before the first look, at 16 idle frames, so that picture is due before the next gesture
// can begin.
constexpr int kIdleFramesToShoot[] = {14, 45, 90, 150};

}  // namespace

void Camera::shoot(const std::string& name) {
  if (!backend) return;
  // Draws first, so that the picture read back shows the present state. The first shot of "open
  // the box" becomes 0001-open-the-box.png.
  director().draw();
  std::string label = name;
  std::replace_if(
      label.begin(), label.end(), [](unsigned char c) { return !std::isalnum(c); }, '-');
  std::ofstream(formatText("%s/%04d-%s.png", folder.c_str(), ++count, label.c_str()), std::ios::binary)
      << backend->readFrame().toPng();
}

bool Session::play() {
  if (!target.start()) return false;
  while (framesWithoutProgress < kPatience && visits[now.place] < kMostVisitsToAPlace) {
    // Looks fall on idle frames 16, 24, 32 and so on; in between, the game just runs.
    if (!hand.isBusy() && framesIdle >= kFramesOfRest && framesIdle % kFramesBetweenLooks == 0) {
      if (!target.isWon()) {
        look();
      } else if (chaos.isOver()) {
        // Closes the step in progress, so that the last one also gets its entry in stepEnds.
        beginStep();
        camera.shoot("won");
        return true;
      } else {
        // The chaos that is left is spent on a won target, where there is nothing to make progress with.
        chaos.hurry();
        framesWithoutProgress = 0;
      }
    }
    advance();
  }
  std::fprintf(stderr, "stuck in %s, after \"%s\"\n", now.place.c_str(), last.name.c_str());
  camera.shoot("stuck");
  return false;
}

void Session::look() {
  Move move = target.nextMove();
  if (!move) aimedAt.reset();
  if (move && hasComeToRest(*move)) make(std::move(*move));
}

// The start must lie within 2 units of where the previous look saw it. looksWaited goes up only
// when the other tests fail, so a target that never settles is played at the eighth such look,
// when the count of 8 exceeds 7.
bool Session::hasComeToRest(const Gesture& gesture) {
  const Vec2 start = gesture.events.front().at;
  const std::optional<Vec2> before = std::exchange(aimedAt, start);
  return gesture.atOnce || (before && distance(*before, start) < 2) || ++looksWaited > kMostLooksForRest;
}

void Session::make(Gesture gesture) {
  logDebug("player: %s", gesture.name.c_str());
  aimedAt.reset();
  looksWaited = 0;
  // Has to come before beginStep, whose stepsMade() is meant to include this gesture.
  lastWasNew = noteMade(gesture.name);
  if (lastWasNew) {
    beginStep();
    camera.shoot(gesture.name);
  }
  last = gesture;
  hand.begin(std::move(gesture));
}

void Session::beginStep() {
  // The place is empty only before the first step, when there is nothing to record yet.
  if (!now.place.empty()) stepEnds.push_back(now);
  now = {target.place(), stepsMade()};
  framesWithoutProgress = 0;
}

void Session::advance() {
  framesIdle = hand.isBusy() ? 0 : framesIdle + 1;
  hand.act();
  chaos.act(now, last);
  Sandbox::step();
  target.watch();

  ++now.frame;
  ++framesWithoutProgress;
  // A step that took many tries is still progress, and what the game does after it needs time of its own.
  const int progress = target.progress();
  if (progress != lastProgress) framesWithoutProgress = 0;
  lastProgress = progress;
  // Only a change of place counts as a visit; a new gesture begins a step without adding one. A
  // player who is thrown back and forth is thus stopped by the visits, although each change resets
  // framesWithoutProgress.
  if (target.place() != now.place) {
    beginStep();
    ++visits[now.place];
  }

  ++measures.frames;
  measures.drawCallsMax = std::max(measures.drawCallsMax, director().compose().drawCalls());
  measures.textureBytesMax = std::max(measures.textureBytesMax, Texture::bytesInUse());

  // Pictures are taken only around a gesture that was the first of its name in the scene, so
  // repeated tries add none.
  if (!lastWasNew) return;
  if (hand.isHalfWay() && last.frames() > kFramesOfRest) camera.shoot(last.name + " under way");
  if (std::count(std::begin(kIdleFramesToShoot), std::end(kIdleFramesToShoot), framesIdle) > 0) {
    camera.shoot("after " + last.name);
  }
}
