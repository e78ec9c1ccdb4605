#include "engine/core/Loader.h"

#include <atomic>
#include <chrono>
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
  loader::wait();

  loader::report();
  EXPECT_EQ(heard, "a b c ");

  loader::wait();
  loader::report();
  EXPECT_EQ(heard, "a b c from-b ");
}

}  // namespace
