// What a game is to its host and to the engine.
#pragma once

namespace engine {

class Application {
 public:
  virtual ~Application() = default;

  // Sets the director up and runs the first scene. False when the game cannot start.
  virtual bool launch() = 0;
  virtual void enterBackground() = 0;
  virtual void enterForeground() = 0;
};

}  // namespace engine
