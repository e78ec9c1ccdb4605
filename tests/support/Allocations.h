// Counts what the calling thread allocates with `new`.
#pragma once

#include <cstddef>

std::size_t allocationsSoFar();
