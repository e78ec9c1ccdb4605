/*
 * Exercises four helpers on their own: the audio switches, the shake detector, the object pool and
 * the block grid. Sounds, acceleration readings and time all come from the test fixture, so each
 * result follows from the steps just before it.
 */
#include "Classes/AccelerometerListener.h"
#include "Classes/AudioUtil.h"
#include "Classes/levels/ObjectPool.h"
#include "Classes/scenes/TestLayer.h"
#include "engine/core/Chance.h"
#include "tests/support/GameTest.h"

using testing::IsEmpty;
using testing::SizeIs;

namespace {

constexpr const char* kTune = "sounds/start_page/default_bg.mp3";
constexpr const char* kEffect = "sounds/public/shiny.mp3";

using AudioUtilTest = GameTest;

TEST_F(AudioUtilTest, ItsSwitchesSilenceItAndOutlastIt) {
  // The effects are closed through a temporary object, yet the next AudioUtil finds them closed,
  // so the switch is not kept in the object.
  AudioUtil().closeAllEffect();

  AudioUtil audio;
  EXPECT_EQ(audio.playEffect(kEffect), AudioUtil::kNoEffect);
  audio.playBackGroundMusic(kTune);
  EXPECT_EQ(sounds.music(), kTune);
  audio.switchAllAudio();
  EXPECT_EQ(sounds.music(), "");
  audio.switchAllAudio();
  EXPECT_EQ(sounds.music(), kTune);

  audio.openAllEffect();
  audio.playRandomEffect({});
  EXPECT_THAT(sounds.effects(), IsEmpty());
  // A list of one leaves nothing to chance, so the effect played is known.
  audio.playRandomEffect({kEffect});
  EXPECT_EQ(sounds.timesPlayed(kEffect), 1);
}

class AccelerometerTest : public GameTest {
 protected:
  AccelerometerTest() {
    listener->detectedCallback = [this](AccelerometerDetectType) { ++shakes; };
    listener->start();
    // The second start must not add a second report: a single jolt still counts as one shake
    // below.
    listener->start();
  }

  // One window with one jolt in it, and the reading after it.
  static void jolt(double gravities) {
    for (const double x : {0.0, gravities, 0.0}) {
      input().postAcceleration({x, 0, -1});
      advance(0.2f);
    }
  }

  Ref<AccelerometerListener> listener = AccelerometerListener::create();
  int shakes = 0;
};

TEST_F(AccelerometerTest, ReportsAWindowWithEnoughMovementAtAnyDate) {
  // The second window spans the moment at which milliseconds no longer fit an int.
  fixWallClock((1LL << 40) + (1LL << 31) - 700);
  jolt(0.1499);
  advance(0.2f);
  EXPECT_EQ(shakes, 0);
  // The limit is inclusive: a peak of 0.1499 is not reported, 0.15 is.
  jolt(0.15);
  EXPECT_EQ(shakes, 1);
}

TEST_F(AccelerometerTest, StaysAShakeDetectorWhateverTypeIsAsked) {
  EXPECT_EQ(listener->getDetectType(), AccelerometerDetectType::Shake);
  for (const auto type : {AccelerometerDetectType::LeanY, AccelerometerDetectType::FlipZ}) {
    listener->setAccelerometerDetectType(type);
    EXPECT_EQ(listener->getDetectType(), AccelerometerDetectType::Shake);
  }
  jolt(1);
  EXPECT_EQ(shakes, 1);
}

TEST_F(AccelerometerTest, EndsWithItsObject) {
  listener = nullptr;
  EXPECT_FALSE(input().isAccelerometerEnabled());
  // Losing the listener turned the accelerometer off. It is turned on again so that the jolt would
  // reach any handler left behind.
  input().setAccelerometerEnabled(true);
  jolt(1);
  EXPECT_EQ(shakes, 0);
}

using ObjectPoolTest = GameTest;

TEST_F(ObjectPoolTest, GivesBackTheOldestOfAKindAndFreesTheRestWhenPurged) {
  ObjectPool pool;
  const Ref<Node> first = Node::create();
  Ref<Node> second = Node::create();
  const WeakRef<Node> watched = second;
  pool.recycleObject(1, first);
  // The move leaves the pool as the only owner of the second node, so the weak reference shows
  // when the pool frees it.
  pool.recycleObject(1, std::move(second));
  pool.recycleObject(1, nullptr);
  // Only the null object is reported as a problem, and it is not pooled.
  EXPECT_THAT(takeProblems(), SizeIs(1));

  EXPECT_EQ(pool.requestObject(2), nullptr);
  EXPECT_EQ(pool.requestObject(1), first);
  EXPECT_FALSE(watched.expired());
  pool.purgePool();
  EXPECT_TRUE(watched.expired());
  EXPECT_EQ(pool.requestObject(1), nullptr);
}

using BlockGridTest = GameTest;

TEST_F(BlockGridTest, StartsAsACheckerboardAndChangesInPlaceEverySecond) {
  director().replaceScene(TestLayer::createScene());
  step();
  const auto row = [](int y) {
    std::string blocks;
    for (int x = 0; x < 5; ++x)
      blocks += scene().find(formatText("%d%d", x, y))->color() == kBlack ? '#' : '.';
    return blocks;
  };
  advance(0.9f);
  EXPECT_EQ(row(0) + " " + row(1), "#.#.# .#.#.");
  // Now 1.1 seconds have passed, beyond the first change. Row 0 went from "#.#.#" to "..###", so
  // blocks 0 and 3 flipped and the others kept their colour.
  advance(0.2f);
  EXPECT_EQ(row(0), "..###");
}

}  // namespace
