// For the many steps that only wait for an armature's movement to end.
#pragma once

#include "Classes/EngineApi.h"

// A movement handler that passes on the name of each movement that completes, and no other event.
inline Armature::MovementCallback onComplete(Callback<void(const std::string& movement)> done) {
  return [done = std::move(done)](Armature&, MovementEvent event, const std::string& movement) {
    if (event == MovementEvent::Complete) done(movement);
  };
}
