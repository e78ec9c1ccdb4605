/*
 * Reaches a listener through a weak reference: each call first checks that its registration is
 * alive and not marked removed, and otherwise does nothing or answers false.
 */
#include "engine/input/Registration.h"

#include "engine/core/Director.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"

namespace engine {

ListenerHandle::operator bool() const {
  const Ref<Registration> registration = registration_.lock();
  return registration && !registration->removed;
}

bool ListenerHandle::isEnabled() const {
  return *this &&
         std::visit([](const auto& listener) { return listener.enabled; }, registration_.lock()->listener);
}

void ListenerHandle::setEnabled(bool enabled) const {
  if (!*this) return;
  std::visit([enabled](auto& listener) { listener.enabled = enabled; }, registration_.lock()->listener);
}

void ListenerHandle::setSwallows(bool swallows) const {
  if (!*this) return;
  if (auto* listener = std::get_if<TouchListener>(&registration_.lock()->listener))
    listener->swallows = swallows;
}

void ListenerHandle::remove() const {
  if (!*this) return;
  const Ref<Registration> registration = registration_.lock();
  // The flag turns other handles to this registration false even while something still holds it.
  // The local reference keeps it alive once its list lets go, until `retire` has it.
  registration->removed = true;
  std::erase(registration->node ? registration->node->listeners_ : input().fixed_, registration);
  director().retire(registration);
}

}  // namespace engine
