// The device's system functions, and the request for several fingers at once, which every host grants anyway.
#pragma once

#include "services/PWLInternalLibManager.h"

class CustomInternalLibManager : public PWLInternalLibManager {
 public:
  virtual void setMultipleTouchEnabled(bool /*enabled*/) {}
};
