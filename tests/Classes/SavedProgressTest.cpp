// A child's progress survives a fault of the system at any step of a whole game: a kill before any save, a
// save that fails, a read that fails. The game is played by touches in a child process, which meets the
// fault.
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <numeric>

#include "Classes/DataHelper.h"
#include "Classes/levels/HeartBank.h"
#include "engine/files/Base64.h"
#include "tests/autoplay/Road.h"
#include "tests/autoplay/Session.h"
#include "tests/support/GameTest.h"
#include "tests/support/SystemFaults.h"

using namespace engine;

namespace {

constexpr const char* kSettings = "/QVUserDefault.xml";
constexpr int kLevels = 8;
// What a win of each level banks.
constexpr int kHeartsOfLevel[kLevels] = {100, 150, 200, 300, 700, 500, 400, 700};
constexpr int kShards = 4;

enum class Ending { Won, Lost, Killed, NotReached };
constexpr int kNotReached = 3;

struct Progress {
  int hearts = 0;
  int pending = 0;
  int totalStars = 0;
  int starsOfLevels = 0;
  int heartsOfStarredLevels = 0;

  static Progress saved() {
    DataHelper& store = *DataHelper::getInstance();
    Progress progress{HeartBank::balance(), HeartBank::pendingReward(), store.getInt("QVKTSNUM", 0)};
    for (int index = 0; index < kLevels; ++index) {
      const int stars = store.getInt(encodeBase64(formatText("Level%d_stars", index)), 0);
      progress.starsOfLevels += stars;
      if (stars > 0) progress.heartsOfStarredLevels += kHeartsOfLevel[index];
    }
    return progress;
  }

  // Every won level has its stars counted, and its hearts either paid or pending, but not both.
  void expectWhole() const {
    EXPECT_EQ(totalStars, starsOfLevels);
    EXPECT_EQ(hearts + pending, heartsOfStarredLevels);
  }
};

class SavedProgress : public GameTest, public testing::WithParamInterface<int> {
 protected:
  // Plays the levels in a process of its own, which first arms the fault.
  static Ending playInChild(const std::vector<int>& levels, const std::function<void()>& fault = {}) {
    const pid_t child = fork();
    if (child == 0) {
      if (fault) fault();
      Road road(levels);
      Camera camera;
      Measures measures;
      const bool won = Session(road, Chaos(1, 0, {}), camera, measures).play();
      if (fault && !faults::injected()) _exit(kNotReached);
      _exit(won ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    int status = -1;
    waitpid(child, &status, 0);
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) return Ending::Killed;
    if (WIFEXITED(status) && WEXITSTATUS(status) == kNotReached) return Ending::NotReached;
    return WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS ? Ending::Won : Ending::Lost;
  }

  static std::vector<int> wholeGame() {
    std::vector<int> levels(kLevels);
    std::iota(levels.begin(), levels.end(), 1);
    return levels;
  }

  // The steps of this shard, until the game no longer reaches one.
  template <class Body>
  static void forEachStepOfTheShard(Body body) {
    for (int nth = GetParam() + 1;; nth += kShards) {
      SCOPED_TRACE(nth);
      if (!body(nth) || testing::Test::HasFailure()) return;
    }
  }
};

TEST_P(SavedProgress, PaysEachWinOnceWhenAWholeGameIsKilledBeforeAnySave) {
  forEachStepOfTheShard([](int nth) {
    DataHelper::getInstance()->reset();
    const auto kill = [nth] { faults::injectAt(faults::Step::Rename, kSettings, nth, faults::kKill); };
    const Ending ending = playInChild(wholeGame(), kill);
    if (ending == Ending::NotReached) return false;
    EXPECT_EQ(ending, Ending::Killed);
    const Progress killed = Progress::saved();
    killed.expectWhole();

    // Playing on pays what was pending once, and the new win once.
    EXPECT_EQ(playInChild({1}), Ending::Won);
    const Progress after = Progress::saved();
    EXPECT_EQ(after.totalStars, after.starsOfLevels);
    EXPECT_EQ(after.hearts + after.pending, killed.hearts + killed.pending + kHeartsOfLevel[0]);
    return true;
  });
}

TEST_P(SavedProgress, KeepsAWholeGameWhenAnySaveFails) {
  forEachStepOfTheShard([](int nth) {
    DataHelper::getInstance()->reset();
    const auto fail = [nth] { faults::injectAt(faults::Step::Write, kSettings, nth, ENOSPC); };
    const Ending ending = playInChild(wholeGame(), fail);
    if (ending == Ending::NotReached) return false;
    EXPECT_EQ(ending, Ending::Won);
    // The next save brings the file up to date, so every win is kept.
    const Progress saved = Progress::saved();
    saved.expectWhole();
    EXPECT_EQ(saved.heartsOfStarredLevels,
              std::accumulate(std::begin(kHeartsOfLevel), std::end(kHeartsOfLevel), 0));
    return true;
  });
}

TEST_P(SavedProgress, NeverSavesADefaultOverHeartsThatCouldNotBeRead) {
  forEachStepOfTheShard([](int nth) {
    DataHelper::getInstance()->reset();
    HeartBank::bankReward(8, 3050);
    HeartBank::payPendingReward();
    const auto fail = [nth] { faults::injectAt(faults::Step::Read, kSettings, nth, EIO); };
    const Ending ending = playInChild({1}, fail);
    if (ending == Ending::NotReached) return false;
    EXPECT_EQ(ending, Ending::Won);
    EXPECT_EQ(HeartBank::balance() + HeartBank::pendingReward(), 3050 + kHeartsOfLevel[0]);
    return true;
  });
}

INSTANTIATE_TEST_SUITE_P(Shards, SavedProgress, testing::Range(0, kShards));

}  // namespace
