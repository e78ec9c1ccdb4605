// Reports a shake of the device: enough movement within one window of 300 ms. It listens from `start` until
// `stop` or its own end.
#pragma once

#include <cstdint>

#include "Classes/EngineApi.h"

// Only a shake is ever detected. Leaning and flipping about each of the device's axes have their numbers, and
// detectors that find nothing. The values run from 0 to 6 in this order.
enum class AccelerometerDetectType { Shake, LeanX, LeanY, LeanZ, FlipX, FlipY, FlipZ };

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

  // The detector stays the shake: no other one finds anything yet.
  void setAccelerometerDetectType(AccelerometerDetectType /*type*/) {}
  AccelerometerDetectType getDetectType() const { return detectType; }
  void resume() {}
  void pause() {}
  void statusCheck() {}

  // Comes with the first reading after the window.
  Callback<void(AccelerometerDetectType)> detectedCallback;

 private:
  void onAcceleration(const Acceleration& acceleration);
  void shakeDetect(const Acceleration& acceleration);
  void leanDetect(const Acceleration& /*acceleration*/) {}
  void flipDetect(const Acceleration& /*acceleration*/) {}
  void beginWindow(const Acceleration& acceleration);

  AccelerometerDetectType detectType = AccelerometerDetectType::Shake;
  Subscription accelerationListener;
  bool firstEvent = true;
  Acceleration last;  // at the start of the window
  std::int64_t windowStart = 0;
  double shakeEnergy = 0;
};
