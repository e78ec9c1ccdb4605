// A listener while it is registered, and the two handles to one.
#pragma once

#include <utility>
#include <variant>

#include "engine/core/Ref.h"
#include "engine/input/Listeners.h"

namespace engine {

class Node;

struct Registration {
  std::variant<TouchListener, MultiTouchListener, KeyListener, AccelerationListener, CustomListener> listener;
  Node* node = nullptr;  // null for a fixed priority
  int priority = 0;
  bool removed = false;
};

// Reaches a listener that a node owns. It may be dropped, and is harmless once the listener has gone.
class ListenerHandle {
 public:
  ListenerHandle() = default;
  explicit ListenerHandle(const Ref<Registration>& registration) : registration_(registration) {}

  // Whether the listener is still registered.
  explicit operator bool() const;

  bool isEnabled() const;
  void setEnabled(bool enabled) const;
  // For a `TouchListener`.
  void setSwallows(bool swallows) const;
  void remove() const;

 private:
  WeakRef<Registration> registration_;
};

// Owns a listener with a fixed priority, and removes it when destroyed or assigned to.
class [[nodiscard]] Subscription : public ListenerHandle {
 public:
  Subscription() = default;
  explicit Subscription(const Ref<Registration>& registration) : ListenerHandle(registration) {}
  Subscription(Subscription&&) = default;
  Subscription& operator=(Subscription&& other) noexcept {
    remove();
    ListenerHandle::operator=(std::move(other));
    return *this;
  }
  ~Subscription() { remove(); }
};

}  // namespace engine
