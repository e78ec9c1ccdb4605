/*
 * Holds one device for the whole program and falls back to a plain one while none is installed.
 */
#include "services/Device.h"

namespace {

std::shared_ptr<Device>& installed() {
  static std::shared_ptr<Device> device;
  return device;
}

}  // namespace

Device& Device::current() {
  static Device bare;
  return installed() ? *installed() : bare;
}

void Device::install(std::shared_ptr<Device> device) {
  installed() = std::move(device);
}
