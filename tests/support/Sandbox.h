// The engine as a test or the automatic player needs it, set up on construction and shut down on destruction.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Layer.h"

constexpr float kFrame = 1.f / 60;

class Sandbox {
 public:
  Sandbox();
  Sandbox(const Sandbox&) = delete;
  Sandbox& operator=(const Sandbox&) = delete;
  virtual ~Sandbox();

  // The running scene.
  static engine::Scene& scene();

  // Each step waits for the background loads under way, however slow the machine is.
  static void step(int frames = 1);
  static void advance(float seconds);

  // One finger through the input queue, a step for each event.
  static void press(engine::Vec2 at, int finger = 0);
  static void slide(engine::Vec2 to, int finger = 0);
  static void release(engine::Vec2 at, int finger = 0);
  static void cancel(int finger = 0);
  static void tap(engine::Vec2 at);
  static void drag(engine::Vec2 from, engine::Vec2 to, int moves = 10);
  static void pressBackKey();

  // Writes a file into the writable directory, and gives its absolute path, under which the engine loads it.
  static std::string writeFile(const std::string& name, const std::string& bytes);

  // Every line so far, of every level.
  const std::vector<std::string>& logLines() const { return lines_; }
  // The problems logged since the last call.
  std::vector<std::string> takeProblems();

 private:
  std::string directory_;
  std::vector<std::string> lines_;
  std::vector<std::string> problems_;
};

// build/resources, beside the running program.
std::string bakedResources();
