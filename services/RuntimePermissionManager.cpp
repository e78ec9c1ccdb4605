/*
 * Forwards a permission request to the device and hands its answer to a shared callback, with the
 * request code captured to tell requests apart.
 */
#include "services/RuntimePermissionManager.h"

#include "services/Device.h"

RuntimePermissionManager* RuntimePermissionManager::getInstance() {
  static RuntimePermissionManager instance;
  return &instance;
}

void RuntimePermissionManager::requestRuntimePermissions(int requestCode, long permissions) {
  Device::current().requestPermissions(
      permissions, [this, requestCode](bool granted) { onPermissionGrantedResult(requestCode, granted); });
}
