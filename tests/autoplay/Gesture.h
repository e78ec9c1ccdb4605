// What a hand does, frame by frame. A gesture holds only points, so it stays valid whatever becomes of the
// scene while it is made.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Classes/EngineApi.h"

struct Gesture {
  enum class Kind { Down, Move, Up, Cancel, BackKeyDown, BackKeyUp, Background, Foreground };

  struct Event {
    int frame = 0;
    Kind kind = Kind::Down;
    int finger = 0;
    Vec2 at;
  };

  // Says what it is for, as in "put product 3 into the trolley". A name that has not been made before in this
  // scene is progress, and gets its pictures; so name each step apart, and a step's retries alike.
  std::string name;
  std::vector<Event> events;
  // The player waits for what it aims at to come to rest, for a second at most, unless this is set.
  bool atOnce = false;

  int frames() const;
  // Adds a finger that comes down on the first point, visits one point a frame, and lifts on the last.
  Gesture& addStroke(const std::vector<Vec2>& points, int firstFrame = 0, int finger = 0);
};

// What a player answers: the next gesture, or nothing to wait and look again.
using Move = std::optional<Gesture>;

Gesture tapAt(std::string name, Vec2 at);
// In straight lines through the corners, at the speed of a child's hand.
Gesture dragThrough(std::string name, const std::vector<Vec2>& corners);
// Drags to `centre`, then goes round it for `moves` frames, at most `reach` away.
Gesture rub(std::string name, Vec2 from, Vec2 centre, Vec2 reach, int moves);
// Two fingers, from one distance apart to another.
Gesture pinch(std::string name, Vec2 centre, float fromApart, float toApart);
Gesture pressBack(std::string name);

// A gesture under way, posted to the input queue. No finger leaves the visible frame.
class Hand {
 public:
  explicit Hand(int firstFinger) : firstFinger(firstFinger) {}

  void begin(Gesture next);
  bool isBusy() const { return frame < length; }
  bool isHalfWay() const { return frame == length / 2; }
  // Posts the events of one frame.
  void act();

 private:
  int firstFinger;
  Gesture gesture;
  int frame = 0;
  int length = 0;
};
