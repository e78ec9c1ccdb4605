/*
 * Polls the sensor from the frame loop and posts a reading to the engine whenever the interval
 * that the game asked for has passed.
 */
#include "host/Accelerometer.h"

#include <SDL.h>

#include "engine/input/Input.h"

using namespace engine;

void Accelerometer::advance(float seconds) {
  if (!input().isAccelerometerEnabled()) return;
  // Opened at the first request and tried only once; without a sensor, later frames stop at the
  // check below.
  if (!std::exchange(lookedFor_, true)) open();
  sinceReading_ += seconds;
  if (!sensor_ || sinceReading_ < input().accelerometerInterval()) return;
  // The surplus is dropped: with an interval of 0.1 and frames of 0.04, a reading comes every 0.12
  // seconds.
  sinceReading_ = 0;

  std::array<float, 3> push{};
  if (SDL_SensorGetData(sensor_.get(), push.data(), push.size()) != 0) return;
  // The sensor feels the push that holds the device up; the game wants the pull of gravity.
  constexpr double kToGravity = -1 / SDL_STANDARD_GRAVITY;
  input().postAcceleration({push[0] * kToGravity, push[1] * kToGravity, push[2] * kToGravity});
}

void Accelerometer::open() {
  if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return;
  for (int index = 0; index < SDL_NumSensors() && !sensor_; ++index) {
    if (SDL_SensorGetDeviceType(index) == SDL_SENSOR_ACCEL) sensor_.reset(SDL_SensorOpen(index));
  }
}
