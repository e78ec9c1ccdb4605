/*
 * Disturbs a run with random bursts of input, planned beforehand and aimed only when they start.
 * The constructor draws their moments; act() picks one that is due while the hand is idle, has
 * burst() build its gesture, and posts one frame of it per call. Targets come from the scene
 * running at that time, and the random taps and drags keep off the buttons in kWaysOut, which
 * leaving() presses on purpose. The draws share one generator, so adding or removing one changes
 * those after it.
 */
#include "tests/autoplay/Chaos.h"

#include "engine/core/Director.h"
#include "engine/ui/Pressable.h"
#include "tests/autoplay/Looking.h"

namespace {

constexpr int kBurstsForOneThatLeaves = 25;
const char* const kWaysOut[] = {"btn_home", "btn_replay", "btn_reset"};

template <class T>
void addCentres(std::vector<Vec2>& points) {
  if (!director().runningScene()) return;
  for (const T* node : allShown<T>(*director().runningScene())) {
    if (isOnScreen(centreOf(*node))) points.push_back(centreOf(*node));
  }
}

// Buttons that the scene lacks are left out, so the result can be shorter than kWaysOut and its
// positions need not match.
std::vector<Rect> waysOut() {
  std::vector<Rect> boxes;
  Scene* scene = director().runningScene();
  for (const char* name : kWaysOut) {
    if (const Node* button = scene ? scene->find(name) : nullptr) boxes.push_back(boxOf(*button));
  }
  return boxes;
}

}  // namespace

Chaos::Chaos(unsigned seed, int bursts, const std::vector<Moment>& stepEnds) : random(seed) {
  // Without step ends there is nothing to draw from, and the plan stays empty.
  for (int i = 0; i < bursts && !stepEnds.empty(); ++i) {
    Moment moment = stepEnds[upTo(static_cast<int>(stepEnds.size()) - 1)];
    // Drawn from the step's first frame up to its last, both included.
    moment.frame = upTo(moment.frame);
    planned.push_back(moment);
  }
}

void Chaos::act(const Moment& now, const Gesture& imitated) {
  if (!hand.isBusy()) {
    // Step and frame compare as a pair, so a burst missed in its own step stays due: one planned
    // for step 2, frame 90 can start at step 3, frame 0. In another place it waits, until hurry()
    // makes the first in the list due.
    const auto due = std::find_if(planned.begin(), planned.end(), [&](const Moment& moment) {
      return hurrying || (moment.place == now.place &&
                          std::pair(moment.step, moment.frame) <= std::pair(now.step, now.frame));
    });
    if (due == planned.end()) return;
    planned.erase(due);
    hand.begin(burst(imitated));
  }
  hand.act();
}

Vec2 Chaos::anywhere() {
  return director().view().visibleRect().at({upTo(1000) / 1000.f, upTo(1000) / 1000.f});
}

// A button, a tool, a bone or any place at all, but no way out of the scene.
Vec2 Chaos::something() {
  std::vector<Vec2> points;
  const int kind = upTo(4);
  if (kind == 0) addCentres<Pressable>(points);
  if (kind == 1) addCentres<SpaTool>(points);
  if (kind == 2) addCentres<Bone>(points);
  if (kind == 3) addCentres<Sprite>(points);
  // A kind with nothing on screen falls back to a random place.
  const Vec2 point = points.empty() ? anywhere() : points[upTo(static_cast<int>(points.size()) - 1)];
  for (const Rect& box : waysOut()) {
    if (box.contains(point)) return something();
  }
  return point;
}

Gesture Chaos::burst(const Gesture& imitated) {
  if (upTo(kBurstsForOneThatLeaves - 1) == 0) return leaving();
  // Twelve equal chances: two each for scattered taps, repeated taps, a single drag and a
  // shortened copy of the player's gesture, one for each of the rest.
  switch (upTo(11)) {
    case 0:
      return {"", {{0, Gesture::Kind::Background}, {1 + upTo(20), Gesture::Kind::Foreground}}};
    case 1:
    case 2:
      return taps(1 + upTo(4), false);
    case 3:
    case 4:
      return taps(2 + upTo(1), true);
    case 5:
    case 6:
      return drags(1);
    case 7:
      return drags(2 + upTo(2));
    case 8:
      return letGoEarly(drags(1 + upTo(1)));
    case 9:
      return imitated;
    default:
      return letGoEarly(imitated);
  }
}

Gesture Chaos::leaving() {
  const std::vector<Rect> buttons = waysOut();
  // 0 is the back key and the rest are buttons counted from 1. With two buttons each way has one
  // chance in three; with none only the key is left.
  const int way = upTo(static_cast<int>(buttons.size()));
  return way == 0 ? pressBack("") : tapAt("", buttons[way - 1].centre());
}

Gesture Chaos::taps(int count, bool samePlace) {
  Gesture gesture;
  const Vec2 first = something();
  // These taps share finger 0, so the next has to start after the last has lifted. A tap begun at
  // frame 0 lifts at frame 4, and the following one starts at frame 5 to 13.
  for (int i = 0; i < count; ++i)
    gesture.addStroke({samePlace ? first : something()}, gesture.frames() + upTo(8));
  return gesture;
}

Gesture Chaos::drags(int fingers) {
  Gesture gesture;
  for (int finger = 0; finger < fingers; ++finger) {
    const Vec2 from = something();
    const Vec2 to = something();
    const int moves = upTo(30);
    std::vector<Vec2> points{from};
    // With no moves the loop is skipped, so nothing is divided by zero and the drag is a mere
    // touch at `from`.
    for (int move = 1; move <= moves; ++move)
      points.push_back(mix(from, to, static_cast<float>(move) / moves));
    gesture.addStroke(points, upTo(1) * upTo(10), finger);
  }
  return gesture;
}

// Every finger that is down at some frame lifts there, or is cancelled.
Gesture Chaos::letGoEarly(Gesture gesture) {
  // At least 1, so that events of frame 0 survive. A finger that would first come down at the cut
  // or later loses its whole stroke and gets no lift either.
  const int cut = 1 + upTo(gesture.frames());
  std::erase_if(gesture.events, [cut](const Gesture::Event& event) { return event.frame >= cut; });
  std::map<int, Gesture::Event> lastOfFinger;
  for (const Gesture::Event& event : gesture.events) lastOfFinger[event.finger] = event;
  for (const auto& [finger, last] : lastOfFinger) {
    gesture.events.push_back({cut, upTo(1) ? Gesture::Kind::Up : Gesture::Kind::Cancel, finger, last.at});
  }
  return gesture;
}
