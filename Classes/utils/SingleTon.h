// The base of the game's singletons. Each is made on first use, and none is destroyed at exit, so nothing
// depends on the order in which statics die.
#pragma once

#include <memory>

#include "engine/core/Ref.h"

template <class T>
class SingleTon {
 public:
  SingleTon() = default;
  SingleTon(const SingleTon&) = delete;
  SingleTon& operator=(const SingleTon&) = delete;
  virtual ~SingleTon() = default;

  static T* getInstance() {
    if (!instance()) instance() = std::make_unique<T>();
    return instance().get();
  }

  // The next `getInstance` makes a new one.
  static void destroy() { instance().reset(); }

 private:
  static std::unique_ptr<T>& instance() { return engine::processWide<std::unique_ptr<T>>(); }
};
