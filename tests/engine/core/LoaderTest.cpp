/*
 * Checks when work given to the loader runs and when its reports arrive. Work runs on the loader's
 * threads, while its report runs inside loader::report() on the calling thread, so heard needs no
 * lock. wait() lets the work finish but delivers nothing by itself.
 */
#include "engine/core/Loader.h"

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class LoaderTest : public EngineTest {
 protected:
  void give(const std::string& name, std::function<void()> work) {
    loader::run(std::move(work), [this, name] { heard += name + " "; });
  }

  // Reports, step by step, until `name` has reported.
  void reportUntil(const std::string& name) {
    // The limit makes a report that never comes fail the test after some ten seconds instead of
    // hanging it.
    for (int tries = 0; tries < 10000 && heard.find(name) == std::string::npos; ++tries) {
      loader::report();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  std::string heard;
};

TEST_F(LoaderTest, FinishedWorkReportsWithoutWaitingForSlowerWorkGivenBeforeIt) {
  std::atomic<bool> goOn = false;
  give("slow", [&] {
    while (!goOn) std::this_thread::yield();
  });
  give("quick", [] {});
  // Without work of its own, it reports once everything given before it has; work given afterwards
  // does not hold it up.
  loader::run({}, [this] { heard += "gathered "; });
  give("later", [] {});

  reportUntil("later");
  EXPECT_EQ(heard, "quick later ");  // the one without work waits for the slow one

  goOn = true;
  loader::wait();
  loader::report();
  EXPECT_EQ(heard, "quick later slow gathered ");
}

TEST_F(LoaderTest, WorkDoneByTheSameStepReportsInOrderAndWhatAReportGivesWaitsForTheNext) {
  give("a", [] {});
  const auto giveMore = [this] {
    heard += "b ";
    give("from-b", [] {});
  };
  loader::run([] {}, giveMore);
  give("c", [] {});
  // All three must be finished first, so that one report() delivers them together and only their
  // order is in question.
  loader::wait();

  loader::report();
  // from-b was given during this step, so it is left for the next one even if its work is already
  // done.
  EXPECT_EQ(heard, "a b c ");

  loader::wait();
  loader::report();
  EXPECT_EQ(heard, "a b c from-b ");
}

TEST_F(LoaderTest, WaitingWorkStartsByPriorityAndInOrderAmongEquals) {
  // All threads but one are held, and the last one is busy while the work to order is given.
  std::atomic<bool> firstGoesOn = false;
  std::atomic<bool> allGoOn = false;
  // Every thread is kept busy, so the five pieces below are all queued before one can start. The
  // number is captured by value because the loop variable is gone when the work runs.
  for (unsigned thread = 0; thread < loader::threadCount(); ++thread) {
    loader::run(
        [&, thread] {
          while (!(thread == 0 ? firstGoesOn : allGoOn)) std::this_thread::yield();
        },
        {});
  }
  // Guards started, which a loader thread writes while the test counts.
  std::mutex mutex;
  std::string started;
  const auto give = [&](const std::string& name, loader::Priority priority) {
    loader::run(
        [&, name] {
          const std::lock_guard lock(mutex);
          started += name + " ";
        },
        {}, priority);
  };
  give("small", 10);
  give("large", 5000);
  give("index", loader::kSoonest);
  give("other-large", 5000);
  give("none", 0);

  firstGoesOn = true;  // the one free thread takes them one by one
  const auto startedCount = [&] {
    const std::lock_guard lock(mutex);
    return std::ranges::count(started, ' ');
  };
  while (startedCount() < 5) std::this_thread::yield();
  // Released only now, because several free threads would start the work side by side and blur the
  // order.
  allGoOn = true;
  // The held work refers to local variables, so it has to end before the test returns.
  loader::wait();
  EXPECT_EQ(started, "index large other-large small none ");
}

}  // namespace
