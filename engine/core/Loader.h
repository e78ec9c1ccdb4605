// Slow work off the main thread.
#pragma once

#include <functional>

namespace engine::loader {

// Runs `work` on one of several loader threads, and then `done` on the main thread, in the first `step` after
// it. A task without work reports only after all that were given before it, and so can gather what they made.
// Tasks that are done by the same step report in the order in which they were given.
void run(std::function<void()> work, std::function<void()> done);

// How many threads the loader runs at most.
unsigned threadCount();

// Blocks until all work is done, so that the next step reports it. Tests use it to be repeatable.
void wait();

// The director's.
void report();
void shutDown();

}  // namespace engine::loader
