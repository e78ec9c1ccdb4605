// Reads SDL's accelerometer, where there is one, while the game asks for it and as often.
#pragma once

#include <SDL_sensor.h>

#include <memory>

class Accelerometer final {
 public:
  // Once a frame, before the engine's step.
  void advance(float seconds);

 private:
  void open();

  std::unique_ptr<SDL_Sensor, decltype(&SDL_SensorClose)> sensor_{nullptr, SDL_SensorClose};
  bool lookedFor_ = false;
  float sinceReading_ = 0;
};
