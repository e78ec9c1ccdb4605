// How the process's heap keeps memory from one scene to the next.
#pragma once

#include <cstddef>
#include <vector>

namespace engine::memory {

// Once a scene is gone, the heap keeps its memory for the next scene's: into fresh pages, each texture that
// the driver makes would first wait for the system to map and clear them. Blocks up to the largest atlas page
// come from the heap. Called before the loader's threads start.
void keepBetweenScenes();

// Gives back to the system what the heap keeps and nothing uses: once all is loaded, and at the shutdown.
void giveBack();

// A large block that lives only while a scene loads, such as a picture's file or its pixels, has pages of its
// own, which go back to the system as soon as it is freed. From the heap, it would stay with the thread that
// took it: the heap of each loader thread keeps what it frees at its top, and giving back does not reach it.
void* takePassing(size_t bytes);
void givePassing(void* data, size_t bytes);

template <class T>
struct Passing {
  using value_type = T;

  Passing() = default;
  template <class Other>
  explicit(false) Passing(const Passing<Other>& /*other*/) {}

  T* allocate(size_t count) { return static_cast<T*>(takePassing(count * sizeof(T))); }
  void deallocate(T* data, size_t count) { givePassing(data, count * sizeof(T)); }

  bool operator==(const Passing& /*other*/) const = default;
};

// The bytes of a file that are decoded and then dropped.
using PassingBytes = std::vector<char, Passing<char>>;

}  // namespace engine::memory
