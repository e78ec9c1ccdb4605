// The counted handle through which nodes and resources are owned.
#pragma once

#include <memory>

namespace engine {

template <class T>
using Ref = std::shared_ptr<T>;

template <class T>
using WeakRef = std::weak_ptr<T>;

// Constructs a `T` and runs its `init()`; empty when that fails. A class's `create()` is one call of this.
template <class T, class... Args>
Ref<T> make(Args&&... args) {
  auto object = std::make_shared<T>(std::forward<Args>(args)...);
  return object->init() ? object : nullptr;
}

// The one `T` of the process. It is never destroyed, so nothing depends on the order in which statics die.
template <class T>
T& processWide() {
  static T* const instance = new T;
  return *instance;
}

}  // namespace engine
