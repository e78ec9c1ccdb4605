// A function object for handlers. Calling an empty one does nothing, and one that is running stays alive
// even if it replaces itself or destroys its owner.
#pragma once

#include <functional>
#include <memory>
#include <type_traits>

namespace engine {

template <class Signature>
class Callback;

template <class Result, class... Args>
class Callback<Result(Args...)> {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}

  template <class Function, class = std::enable_if_t<!std::is_same_v<Function, Callback> &&
                                                     std::is_invocable_r_v<Result, Function&, Args...>>>
  Callback(Function function) {
    Stored stored(std::move(function));
    if (stored) function_ = std::make_shared<const Stored>(std::move(stored));
  }

  explicit operator bool() const { return function_ != nullptr; }

  Result operator()(Args... args) const {
    const auto running = function_;
    if (!running) return Result();
    return (*running)(std::forward<Args>(args)...);
  }

 private:
  using Stored = std::function<Result(Args...)>;

  std::shared_ptr<const Stored> function_;
};

}  // namespace engine
