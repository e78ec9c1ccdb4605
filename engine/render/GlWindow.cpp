/*
 * Opens SDL windows with an OpenGL ES 2 context and closes the two together. `openOffscreen`
 * starts SDL's offscreen video first, then goes through `open`.
 */
#include "engine/render/GlWindow.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Must run before the window and its context are made, as SDL reads the attributes then. Eight
// stencil bits let a draw list have eight masks open at once, one bit each.
void describeContext() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel :
       {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
}

// The driver stays loaded to the end of the process. Once it is unloaded, the leak checker takes all that it
// keeps in its globals for lost.
bool startOffscreenVideo() {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_VideoInit("offscreen") != 0) return false;
  describeContext();
  return SDL_GL_LoadLibrary(nullptr) == 0;
}

}  // namespace

std::unique_ptr<GlWindow> GlWindow::open(const std::string& title, int width, int height, unsigned flags) {
  describeContext();
  SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                        height, flags | SDL_WINDOW_OPENGL);
  if (void* context = window ? SDL_GL_CreateContext(window) : nullptr) {
    return std::make_unique<GlWindow>(window, context);
  }
  // Logged before the window is destroyed, as a later SDL call could replace the error.
  logWarning("cannot open a window with OpenGL ES 2: %s", SDL_GetError());
  if (window) SDL_DestroyWindow(window);
  return nullptr;
}

std::unique_ptr<GlWindow> GlWindow::openOffscreen(int width, int height) {
  // Tried once in a process: after a failure, later calls fail too.
  static const bool started = startOffscreenVideo();
  if (started) return open("", width, height, 0);
  logWarning("cannot draw off screen: %s", SDL_GetError());
  return nullptr;
}

GlWindow::~GlWindow() {
  // The context goes first, while its window still exists.
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
}

}  // namespace engine
