/*
 * Passes screen names and events straight on to the current device, keeping and returning nothing
 * itself.
 */
#include "services/Analytics.h"

#include "services/Device.h"

Analytics* Analytics::getInstance() {
  static Analytics instance;
  return &instance;
}

void Analytics::sendScreenEvent(const std::string& name) {
  Device::current().sendScreenEvent(name);
}

void Analytics::sendEvent(const std::string& name, const std::string& value) {
  Device::current().sendEvent(name, value);
}
