// Asks the user for a permission, such as that to store a picture.
#pragma once

#include "engine/core/Callback.h"

class RuntimePermissionManager final {
 public:
  static constexpr long kStorePictures = 0x800000;

  static RuntimePermissionManager* getInstance();

  // The answer goes to whatever `onPermissionGrantedResult` holds when it arrives, which may be at once.
  void requestRuntimePermissions(int requestCode, long permissions);

  engine::Callback<void(int requestCode, bool granted)> onPermissionGrantedResult;
};
