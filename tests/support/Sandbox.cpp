/*
 * Sets up the engine's shared state for one test and takes it down again, with a fresh temporary
 * directory for what the test writes. The touch and key helpers post an event to the input queue
 * and then step a frame, so the queue gets a frame to deal with one event before the next is
 * posted. Taps and drags are built from these smaller moves.
 */
#include "tests/support/Sandbox.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/Chance.h"
#include "engine/core/Director.h"
#include "engine/core/Loader.h"
#include "engine/files/Files.h"
#include "engine/input/Input.h"

using namespace engine;
namespace fs = std::filesystem;

// The leak checker's guess at where a library keeps its thread-local data goes wrong for the graphics
// driver's, and crashes it. Without the guess it still finds all that such data points to.
extern "C" const char* __asan_default_options() {
  return "intercept_tls_get_addr=0";
}

std::string bakedResources() {
  // Found from the program's own path, so the current directory does not matter.
  return fs::read_symlink("/proc/self/exe").parent_path() / "resources";
}

Sandbox::Sandbox() : directory_(fs::temp_directory_path() / "velunia-XXXXXX") {
  // `mkdtemp` replaces the six X's in place, so `directory_` holds the real name from here on.
  if (!mkdtemp(directory_.data())) throw std::runtime_error("cannot make " + directory_);
  files::setResourceDirectory(bakedResources());
  files::setWritableDirectory(directory_);
  fixChance(1);
  setLogSink([this](LogLevel level, const std::string& line) {
    lines_.push_back(line);
    if (level == LogLevel::Problem) problems_.push_back(line);
  });
  director().view().setFrameSize({640, 960});
  director().replaceScene(Scene::create());
  step();
}

Sandbox::~Sandbox() {
  director().shutDown();
  // The sink holds `this`, so it must go before the lists of lines do.
  setLogSink({});
  // With an error code `remove_all` reports a failed removal without throwing, which in a
  // destructor would end the program.
  std::error_code ignored;
  fs::remove_all(directory_, ignored);
}

Scene& Sandbox::scene() {
  return *director().runningScene();
}

void Sandbox::step(int frames) {
  for (int i = 0; i < frames; ++i) {
    loader::wait();
    director().step(kFrame);
  }
}

void Sandbox::advance(float seconds) {
  // Rounds, because a float quotient may fall just below a whole number of frames and lose one if
  // cut off.
  step(static_cast<int>(std::lround(seconds / kFrame)));
}

void Sandbox::press(Vec2 at, int finger) {
  input().postTouchDown(finger, at);
  step();
}

void Sandbox::slide(Vec2 to, int finger) {
  input().postTouchMove(finger, to);
  step();
}

void Sandbox::release(Vec2 at, int finger) {
  input().postTouchUp(finger, at);
  step();
}

void Sandbox::cancel(int finger) {
  input().postTouchCancel(finger);
  step();
}

void Sandbox::tap(Vec2 at) {
  press(at);
  release(at);
}

void Sandbox::drag(Vec2 from, Vec2 to, int moves) {
  press(from);
  // With 10 moves the first slide goes a tenth of the way and the last reaches `to`, where the
  // finger is then lifted.
  for (int i = 1; i <= moves; ++i) slide(mix(from, to, static_cast<float>(i) / moves));
  release(to);
}

void Sandbox::pressBackKey() {
  for (const bool pressed : {true, false}) {
    input().postKey(Key::Back, pressed);
    step();
  }
}

std::string Sandbox::writeFile(const std::string& name, const std::string& bytes) {
  const fs::path path = files::writableDirectory() + name;
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

std::vector<std::string> Sandbox::takeProblems() {
  return std::exchange(problems_, {});
}
