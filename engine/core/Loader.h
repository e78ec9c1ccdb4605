// Slow work off the main thread.
#pragma once

#include <cstddef>
#include <functional>
#include <limits>

namespace engine::loader {

// Of the work that waits for a thread, the one of the highest priority starts first, and among equals the one
// given first. Work that finds more work, such as reading an index, goes before the rest.
using Priority = std::size_t;
constexpr Priority kSoonest = std::numeric_limits<Priority>::max();
// Above any file's size in bytes, which larger work adds to its priority to start sooner.
constexpr Priority kFindingWork = kSoonest / 2;

// Runs `work` on one of several loader threads, and then `done` on the main thread, in the first `step` after
// it. A task without work reports only after all that were given before it, and so can gather what they made.
// Tasks that are done by the same step report in the order in which they were given.
void run(std::function<void()> work, std::function<void()> done, Priority priority = kSoonest);

// How many threads the loader runs at most.
unsigned threadCount();

// Blocks until all work is done, so that the next step reports it. Tests use it to be repeatable.
void wait();

// The director's.
void report();
void shutDown();

}  // namespace engine::loader
