// Reports a shake of the device: enough movement within one window of 300 ms. It listens from `start` until
// `stop` or its own end.
#pragma once

#include <cstdint>

#include "Classes/EngineApi.h"

// Only a shake is ever detected. Leaning (1 to 3) and flipping (4 to 6) have their numbers, and no detector.
enum class AccelerometerDetectType { Shake = 0 };

class AccelerometerListener final {
 public:
  // It is made disabled.
  static Ref<AccelerometerListener> create() { return make<AccelerometerListener>(); }

  AccelerometerListener() = default;
  AccelerometerListener(const AccelerometerListener&) = delete;
  AccelerometerListener& operator=(const AccelerometerListener&) = delete;
  ~AccelerometerListener();

  bool init() { return true; }
  void start();
  void stop() { setAccelerometerEnabled(false); }
  void setAccelerometerEnabled(bool enabled);
  // Only while it is enabled.
  void setAccelerometerInterval(double seconds);

  void setAccelerometerDetectType(AccelerometerDetectType /*type*/) {}
  void resume() {}
  void pause() {}
  void statusCheck() {}

  // Comes with the first reading after the window.
  Callback<void(AccelerometerDetectType)> detectedCallback;

 private:
  void onAcceleration(const Acceleration& acceleration);
  void shakeDetect(const Acceleration& acceleration);
  void beginWindow(const Acceleration& acceleration);

  Subscription accelerationListener;
  bool firstEvent = true;
  Acceleration last;  // at the start of the window
  std::int64_t windowStart = 0;
  double shakeEnergy = 0;
};
