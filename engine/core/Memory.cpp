#include "engine/core/Memory.h"

#include <malloc.h>

namespace engine::memory {

void keepBetweenScenes() {
#ifdef __GLIBC__
  constexpr int kHeapBlocksUpTo = 32 << 20;  // bytes, the most that the allocator takes
  constexpr int kHeapKeepsUpTo = 128 << 20;  // bytes, the whole texture budget
  mallopt(M_MMAP_THRESHOLD, kHeapBlocksUpTo);
  mallopt(M_TRIM_THRESHOLD, kHeapKeepsUpTo);
#endif
}

void giveBack() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

}  // namespace engine::memory
