/*
 * Adds up how far accelerometer readings stray from the one that opened the current window, and
 * calls `detectedCallback` when a window closes with enough of it. `start` subscribes to the
 * input, and from then on a reading goes through `onAcceleration` to the detector that
 * `detectType` selects. `shakeDetect` and `beginWindow` share the reference reading, the start
 * time and the energy.
 */
#include "Classes/AccelerometerListener.h"

#include "Classes/utils/NodraHelper3.h"
#include "engine/input/Input.h"

namespace {

constexpr std::int64_t kWindowMilliseconds = 300;
constexpr double kEnergyPerGravity = 1000;
// In the unit of `kEnergyPerGravity`: one reading that is off by 0.1 on x and 0.1 on y adds 1000 *
// 0.2 = 200, which is a shake by itself.
constexpr double kEnergyOfAShake = 150;

}  // namespace

AccelerometerListener::~AccelerometerListener() {
  logDebug("~AccelerometerListener");
  stop();
}

void AccelerometerListener::start() {
  setAccelerometerEnabled(true);
  setAccelerometerInterval(0.2);
  windowStart = NodraHelper3::milliSecondNow();
}

void AccelerometerListener::setAccelerometerEnabled(bool enabled) {
  if (enabled == static_cast<bool>(accelerationListener)) return;
  input().setAccelerometerEnabled(enabled);
  const auto hear = [this](const Acceleration& acceleration) { onAcceleration(acceleration); };
  accelerationListener = enabled ? input().listen(AccelerationListener{hear}) : Subscription();
}

void AccelerometerListener::setAccelerometerInterval(double seconds) {
  // Dropped while disabled, which is why `start` enables first.
  if (accelerationListener) input().setAccelerometerInterval(static_cast<float>(seconds));
}

void AccelerometerListener::onAcceleration(const Acceleration& acceleration) {
  // Gives the first reading itself as reference, so that it adds no energy.
  if (std::exchange(firstEvent, false)) beginWindow(acceleration);
  switch (detectType) {
    case AccelerometerDetectType::Shake:
      shakeDetect(acceleration);
      break;
    case AccelerometerDetectType::LeanX:
    case AccelerometerDetectType::LeanY:
    case AccelerometerDetectType::LeanZ:
      leanDetect(acceleration);
      break;
    case AccelerometerDetectType::FlipX:
    case AccelerometerDetectType::FlipY:
    case AccelerometerDetectType::FlipZ:
      flipDetect(acceleration);
      break;
  }
}

void AccelerometerListener::shakeDetect(const Acceleration& acceleration) {
  // With `abs`, a clock that jumps back by more than the window closes it too, instead of holding
  // it open.
  if (std::abs(NodraHelper3::milliSecondNow() - windowStart) <= kWindowMilliseconds) {
    shakeEnergy +=
        kEnergyPerGravity * (std::abs(acceleration.x - last.x) + std::abs(acceleration.y - last.y) +
                             std::abs(acceleration.z - last.z));
    return;
  }
  const bool shaken = shakeEnergy >= kEnergyOfAShake;
  // The closing reading adds nothing to the old window; it is the reference of the next one.
  beginWindow(acceleration);
  // Last, because the owner may let go of this listener.
  if (shaken) detectedCallback(AccelerometerDetectType::Shake);
}

void AccelerometerListener::beginWindow(const Acceleration& acceleration) {
  last = acceleration;
  windowStart = NodraHelper3::milliSecondNow();
  shakeEnergy = 0;
}
