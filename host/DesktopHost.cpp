/*
 * Runs the game in a window, from start-up to exit status. runOnDesktop() goes through resources,
 * video and play() in turn; the first that fails skips the rest, and the teardown follows either
 * way. play() opens the window, puts sound and services in place and launches the game.
 * runFrames() then repeats events, input devices, one engine step, one picture and a sleep, until
 * the Director has ended.
 */
#include "host/DesktopHost.h"

#include <SDL.h>

#include <chrono>
#include <thread>

#include "engine/audio/Audio.h"
#include "engine/audio/MixerBackend.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/files/Files.h"
#include "engine/render/GlesBackend.h"
#include "host/Accelerometer.h"
#include "host/DesktopDevice.h"
#include "host/EventTranslator.h"
#include "host/Letterbox.h"
#include "host/SoundLibraryLog.h"

using namespace engine;

namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

constexpr WindowSize kDesignSize{640, 960};
// Leaves room for the title bar.
constexpr int kPercentOfDesktopHeight = 92;
// After a stall the game goes on from where it was, and does not leap.
constexpr float kLongestStep = 0.1f;

Size toSize(WindowSize size) {
  return {static_cast<float>(size.width), static_cast<float>(size.height)};
}

Size measure(SDL_Window* window, void (*getSize)(SDL_Window*, int*, int*)) {
  WindowSize size;
  getSize(window, &size.width, &size.height);
  return toSize(size);
}

bool useResources() {
  const std::unique_ptr<char, decltype(&SDL_free)> base(SDL_GetBasePath(), SDL_free);
  const std::string here = base ? base.get() : "./";
  const std::optional<std::string> resources = findResources(here);
  if (resources) files::setResourceDirectory(*resources);
  if (!resources)
    logWarning("velunia: no resources in %sresources or %s../share/games/velunia", here.c_str(),
               here.c_str());
  return resources.has_value();
}

bool startVideo() {
  // Left to itself SDL ends up drawing off screen, where nobody can play. SDL_VIDEODRIVER overrides this.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11,kmsdrm");
  // A child's first tap on a window without focus counts, and the screen may sleep when the game is left
  // alone.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    logWarning("velunia: no display to open a window on (%s)", SDL_GetError());
    return false;
  }
  // SDL may switch text input on by itself when video starts; here keys serve only as keys.
  SDL_StopTextInput();
  return true;
}

WindowSize chooseWindowSize(const Options& options) {
  SDL_Rect desktop;
  // Full screen comes before a given size, and a given size before a share of the desktop. If SDL
  // cannot tell the desktop's size, the design size is used.
  if (options.fullscreen && SDL_GetDisplayBounds(0, &desktop) == 0) return {desktop.w, desktop.h};
  if (options.size) return *options.size;
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return kDesignSize;
  const int height = desktop.h * kPercentOfDesktopHeight / 100;
  // Keeps the design's shape: a usable height of 1040 gives 956, and 956 * 640 / 960 gives a width
  // of 637. On a narrow desktop only the width is cut.
  return {std::min(height * kDesignSize.width / kDesignSize.height, desktop.w), height};
}

void setIcon(SDL_Window* window) {
  std::optional<Image> icon = Image::load("host/icon.png");
  if (!icon) return;
  // The surface borrows the icon's pixels, so it must be freed while the image still lives.
  // SDL_SetWindowIcon keeps a copy of its own.
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(icon->pixels.data(), icon->width, icon->height, 32,
                                         icon->width * sizeof(Color), SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(window, surface);
  SDL_FreeSurface(surface);
}

GlesBackend* openWindow(const Options& options) {
  const WindowSize size = chooseWindowSize(options);
  const unsigned flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  GlesBackend* backend = GlesBackend::install(GlWindow::open("Velunia", size.width, size.height, flags));
  if (!backend) return nullptr;
  // Needs the window's GL context, so it comes after the opening. A refusal does no harm to the
  // pace, as runFrames() sleeps between frames as well.
  SDL_GL_SetSwapInterval(1);
  setIcon(backend->window().handle());
  // Comes from the size asked for. Later resizes leave it alone, and showFrame() fits it into what
  // the window has become.
  director().view().setFrameSize(frameSizeFor(toSize(size)));
  return backend;
}

void showFrame(GlesBackend& backend) {
  SDL_Window* window = backend.window().handle();
  // Counted in pixels, which on a dense display can be 1280 across where the window measures 640.
  // Touches are placed in window units instead.
  const Size pixels = measure(window, SDL_GL_GetDrawableSize);
  // In a drawable 1000 high, a frame whose top() is 980 gets a viewport that starts at 20.
  const Rect frame = placeFrame(director().view().frameSize(), pixels);
  // The frame is placed from the top, the viewport from the bottom.
  backend.setViewport({static_cast<int>(frame.origin.x), static_cast<int>(pixels.height - frame.top()),
                       static_cast<int>(frame.size.width), static_cast<int>(frame.size.height)});
  director().draw();
  SDL_GL_SwapWindow(window);
}

void runFrames(GlesBackend& backend) {
  EventTranslator translator(measure(backend.window().handle(), SDL_GetWindowSize));
  Accelerometer accelerometer;
  Clock::time_point lastStep = Clock::now();
  Clock::time_point due = lastStep;
  while (!director().hasEnded()) {
    SDL_Event event;
    // While minimised the loop sleeps here until an event comes, so the game takes one step for
    // each waking instead of running on.
    if (translator.isMinimised() && SDL_WaitEvent(&event)) translator.handle(event);
    while (SDL_PollEvent(&event)) translator.handle(event);

    const Clock::time_point now = Clock::now();
    // lastStep moves to now even when the step is cut short, so the rest is dropped and not made
    // up later: a stall of 3 seconds counts as 0.1.
    const float seconds = std::min(Seconds(now - std::exchange(lastStep, now)).count(), kLongestStep);
    translator.advance(seconds);
    accelerometer.advance(seconds);
    director().step(seconds);
    if (!translator.isMinimised()) showFrame(backend);

    const auto interval = std::chrono::duration_cast<Clock::duration>(Seconds(director().frameInterval()));
    // Counts from the last due time, so that small delays do not add up. With frames of 20 ms and
    // the last one due at 100, work done by 105 waits until 120; work done at 130 makes 130 the
    // new due time, and no burst of frames follows.
    due = std::max(due + interval, Clock::now());
    std::this_thread::sleep_until(due);
  }
}

bool play(Application& game, const Options& options) {
  GlesBackend* backend = openWindow(options);
  if (!backend) return false;
  routeSoundLibraryLog();
  audio().setBackend(openMixerBackend());
  DesktopDevice::installFor(options.dataDirectory.empty() ? PlayerDirectories::ofUser()
                                                          : PlayerDirectories::within(options.dataDirectory));
  const bool launched = director().launch(game);
  // No game time passes in this step, but it comes before the check for a running scene, without
  // which the frames do not start.
  director().step(0);
  if (!launched || !director().runningScene()) {
    logWarning("velunia: cannot start, as the resources of the first screen are missing or damaged");
    return false;
  }
  runFrames(*backend);
  return true;
}

}  // namespace

int runOnDesktop(Application& game, const Options& options) {
  setLogVerbose(options.verbose);
  const bool played = useResources() && startVideo() && play(game, options);

  // Users go before what they use: the game's scenes first, then services, sound and renderer, and
  // SDL last, since window and sound device rest on it. This also runs after a failed start.
  director().shutDown();
  Device::install({});
  audio().setBackend(std::make_unique<AudioBackend>());
  setRenderBackend({});
  SDL_Quit();
  return played ? EXIT_SUCCESS : EXIT_FAILURE;
}
