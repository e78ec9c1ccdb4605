// A small child beside the player: bursts of taps, drags, extra fingers, the back key and the home button.
#pragma once

#include <list>
#include <random>

#include "tests/autoplay/Gesture.h"

// Where the player is: so many steps into a place, and so many frames into that step.
struct Moment {
  std::string place;
  int step = 0;
  int frame = 0;
};

class Chaos {
 public:
  // `stepEnds` has the last moment of each step of an undisturbed run. Each step is as likely to get a burst.
  Chaos(unsigned seed, int bursts, const std::vector<Moment>& stepEnds);

  // Posts one frame of the burst under way, or starts one that is due. `imitated` is the player's last
  // gesture.
  void act(const Moment& now, const Gesture& imitated);
  // Lets the bursts whose moment never came follow at once.
  void hurry() { hurrying = true; }
  bool isOver() const { return planned.empty() && !hand.isBusy(); }

 private:
  int upTo(int most) { return std::uniform_int_distribution(0, most)(random); }
  Vec2 anywhere();
  Vec2 something();

  Gesture burst(const Gesture& imitated);
  Gesture leaving();
  Gesture taps(int count, bool samePlace);
  Gesture drags(int fingers);
  Gesture letGoEarly(Gesture gesture);

  std::mt19937 random;
  std::list<Moment> planned;
  Hand hand{10};
  bool hurrying = false;
};
