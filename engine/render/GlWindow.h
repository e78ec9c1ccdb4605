// An SDL window with a current OpenGL ES 2 context: on the desktop, or off screen where there is no display.
#pragma once

#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

class GlWindow final {
 public:
  // Each is empty, and logs one line, on failure. `open` needs SDL's video running; `flags` are SDL's.
  static std::unique_ptr<GlWindow> open(const std::string& title, int width, int height, unsigned flags);
  static std::unique_ptr<GlWindow> openOffscreen(int width, int height);

  GlWindow(SDL_Window* window, void* context) : window_(window), context_(context) {}
  GlWindow(const GlWindow&) = delete;
  GlWindow& operator=(const GlWindow&) = delete;
  ~GlWindow();

  SDL_Window* handle() const { return window_; }

 private:
  SDL_Window* window_;
  void* context_;
};

}  // namespace engine
