#include "engine/core/Loader.h"

#include <algorithm>
#include <condition_variable>
#include <list>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/Memory.h"
#include "engine/core/Ref.h"

namespace engine::loader {
namespace {

constexpr unsigned kMostThreads = 4;

struct Task {
  std::function<void()> work;
  std::function<void()> done;
  Priority priority = kSoonest;
  bool finished = false;
};

// Tasks are made and destroyed on the main thread only, and with them all that their functions hold. They
// keep their places while others before them report.
struct Pool {
  std::mutex mutex;
  std::condition_variable changed;
  std::list<Task> tasks;
  std::vector<Task*> waiting;
  int unfinished = 0;
  bool closing = false;
  std::vector<std::thread> threads;
};

void serve(Pool& pool) {
  std::unique_lock lock(pool.mutex);
  while (true) {
    pool.changed.wait(lock, [&] { return pool.closing || !pool.waiting.empty(); });
    if (pool.closing) return;
    const auto first = std::ranges::max_element(pool.waiting, {}, &Task::priority);
    Task& task = **first;
    pool.waiting.erase(first);
    lock.unlock();
    if (task.work) task.work();
    lock.lock();
    task.finished = true;
    --pool.unfinished;
    pool.changed.notify_all();
  }
}

}  // namespace

unsigned threadCount() {
  static const unsigned count = std::clamp(std::thread::hardware_concurrency(), 1u, kMostThreads);
  return count;
}

void run(std::function<void()> work, std::function<void()> done, Priority priority) {
  Pool& pool = processWide<Pool>();
  const std::lock_guard lock(pool.mutex);
  if (pool.threads.empty()) memory::keepBetweenScenes();
  while (pool.threads.size() < threadCount()) {
    pool.threads.emplace_back([&pool] { serve(pool); });
  }
  pool.tasks.push_back({std::move(work), std::move(done), priority});
  pool.waiting.push_back(&pool.tasks.back());
  ++pool.unfinished;
  pool.changed.notify_all();
}

void wait() {
  Pool& pool = processWide<Pool>();
  std::unique_lock lock(pool.mutex);
  pool.changed.wait(lock, [&] { return pool.unfinished == 0; });
}

void report() {
  Pool& pool = processWide<Pool>();
  std::unique_lock lock(pool.mutex);
  // Tasks that a report starts wait for the next step, however quick they are.
  const size_t due = pool.tasks.size();
  bool earlierPending = false;
  bool reported = false;
  auto next = pool.tasks.begin();
  for (size_t left = due; left > 0; --left) {
    const auto task = next++;
    if (!task->finished || (!task->work && earlierPending)) {
      earlierPending = true;
      continue;
    }
    const Task finished = std::move(*task);
    pool.tasks.erase(task);
    lock.unlock();
    if (finished.done) finished.done();
    lock.lock();
    reported = true;
  }
  // While a scene loads, the heap keeps what the scene before freed, for the new one. What it did not take
  // goes back once all is loaded.
  if (reported && pool.tasks.empty()) {
    lock.unlock();
    memory::giveBack();
  }
}

void shutDown() {
  Pool& pool = processWide<Pool>();
  {
    const std::lock_guard lock(pool.mutex);
    pool.closing = true;
  }
  pool.changed.notify_all();
  for (std::thread& thread : pool.threads) thread.join();
  pool.threads.clear();
  pool.waiting.clear();
  pool.tasks.clear();
  pool.unfinished = 0;
  pool.closing = false;
}

}  // namespace engine::loader
