#include "engine/core/Memory.h"

#include <malloc.h>
#include <sys/mman.h>

#include <cstdint>
#include <new>

namespace engine::memory {
namespace {

// The address sanitizer checks only blocks of the heap, and a picture's file is outside input.
#ifdef __SANITIZE_ADDRESS__
constexpr size_t kOwnPagesFrom = SIZE_MAX;
#else
constexpr size_t kOwnPagesFrom = size_t{64} << 10;  // bytes
#endif

}  // namespace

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

void* takePassing(size_t bytes) {
  if (bytes < kOwnPagesFrom) return ::operator new(bytes);
  void* data = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (data == MAP_FAILED) throw std::bad_alloc();
  return data;
}

void givePassing(void* data, size_t bytes) {
  if (bytes < kOwnPagesFrom) return ::operator delete(data);
  munmap(data, bytes);
}

}  // namespace engine::memory
