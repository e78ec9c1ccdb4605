// One frame of a background and N moving sprites, until the GPU has finished: as nodes with actions, as one
// raw draw call, and through SDL_Renderer. All three show the same pictures at the same places, in a frame of
// the world's size and in a small one, in which filling pixels costs little and the CPU's side shows.
#include <GLES2/gl2.h>
#include <SDL.h>

#include "bench/Measure.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/render/GlesBackend.h"
#include "engine/scene/Sprite.h"
#include "tests/support/Sandbox.h"

using namespace engine;

namespace {

constexpr Rect kScreen{{}, {kFrameWidth, kFrameHeight}};
constexpr Size kSpriteSize{64, 64};
constexpr Vec2 kWay{60, 40};  // there in a second, and back in another

// `colorAt` gets pixels, not points, and is called row by row, in the order in which the image
// stores them.
template <class Paint>
Image paint(Size points, Paint colorAt) {
  Image image{static_cast<int>(points.width * kPixelsPerPoint),
              static_cast<int>(points.height * kPixelsPerPoint)};
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) image.pixels.push_back(colorAt(x, y));
  }
  return image;
}

// The casts wrap every 256 pixels, so x = 300 gives a red of 44.
Color wallpaper(int x, int y) {
  return {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 200};
}

// Clear outside the circle, so every way of drawing has to blend.
Color ball(int x, int y) {
  return std::hypot(x - 64, y - 64) < 60 ? wallpaper(x, y) : kClear;
}

// Spread evenly over the part of the screen from which a sprite's way never leaves it.
Vec2 startOf(int sprite) {
  // The fractions depend on the index alone, so all three benchmarks get the same places. Sprite 1
  // is at about (0.755, 0.570), sprite 2 at (0.510, 0.140).
  const Vec2 fraction{std::fmod(sprite * 0.7548777f, 1.f), std::fmod(sprite * 0.5698403f, 1.f)};
  // Centres run from (32, 32) to (548, 888): the far corner less half a sprite and less the whole
  // way.
  return Rect::between(kSpriteSize.centre(), kScreen.at({1, 1}) - kSpriteSize.centre() - kWay).at(fraction);
}

Rect placeOf(Vec2 start, int frame) {
  // A triangle wave with a period of two seconds: after 0.5 s the sprite is half-way, after 1 s at
  // the far end, after 1.5 s half-way back. It must match the pair of moves in `throughEngine`.
  return Rect::around(start + kWay * (1 - std::abs(std::fmod(frame * kFrame, 2.f) - 1)), kSpriteSize);
}

std::vector<Vec2> startsOf(const benchmark::State& state) {
  std::vector<Vec2> starts;
  for (int sprite = 0; sprite < state.range(); ++sprite) starts.push_back(startOf(sprite));
  return starts;
}

// The second argument is the frame's width in pixels.
Size frameSizeOf(const benchmark::State& state) {
  const auto width = static_cast<float>(state.range(1));
  // The height keeps the world's proportions: a width of 160 gives 240.
  return {width, width * kFrameHeight / kFrameWidth};
}

std::unique_ptr<GlWindow> openWindow(const benchmark::State& state) {
  setRenderBackend({});
  const Size frame = frameSizeOf(state);
  return GlWindow::openOffscreen(static_cast<int>(frame.width), static_cast<int>(frame.height));
}

void throughEngine(benchmark::State& state) {
  const Size frame = frameSizeOf(state);
  const GlesBackend* backend =
      GlesBackend::installOffscreen(static_cast<int>(frame.width), static_cast<int>(frame.height));
  if (!backend) return state.SkipWithError("no OpenGL ES");
  const Sandbox sandbox;
  director().view().setFrameSize(frame);
  // Positions stay in the world's points whatever the frame's size, so the same starts serve both
  // widths.
  director().view().setDesignResolution(kScreen.size, ResolutionPolicy::ShowAll);
  const auto frameOf = [](const Image& image) {
    return SpriteFrame::of(renderBackend().createTexture(image), kPixelsPerPoint);
  };
  const auto add = [](const Ref<SpriteFrame>& frame, Vec2 position) {
    Ref<Sprite> sprite = Sprite::createWithFrame(frame);
    sprite->setPosition(position);
    Sandbox::scene().addChild(sprite);
    return sprite;
  };
  // Added before the sprites, so that it lies under them.
  add(frameOf(paint(kScreen.size, wallpaper)), kScreen.centre());
  const Ref<SpriteFrame> picture = frameOf(paint(kSpriteSize, ball));
  for (const Vec2 start : startsOf(state)) {
    add(picture, start)->run(repeatForever(sequence(moveBy(1, kWay), moveBy(1, -kWay))));
  }

  // The wait is part of the timed work. Without it a round would end while the GPU was still
  // drawing.
  measure(state, [&] {
    director().step(kFrame);
    director().draw();
    backend->waitUntilDrawn();
  });
}

// Its bias is the engine's for a picture that it draws from a smaller copy.
void useRawProgram() {
  // The vertex shader maps points to clip space with half the world's size written out: x = 0
  // becomes -1 and x = 640 becomes 1. A change of `kFrameWidth` or `kFrameHeight` needs a change
  // here too.
  const std::pair<GLenum, const char*> shaders[] = {
      {GL_VERTEX_SHADER,
       "attribute vec4 corner; varying vec2 uv;"
       "void main() { gl_Position = vec4(corner.xy / vec2(320.0, 480.0) - 1.0, 0.0, 1.0); uv = corner.zw; }"},
      {GL_FRAGMENT_SHADER,
       "precision highp float; uniform sampler2D picture; uniform float bias; varying vec2 uv;"
       "void main() { gl_FragColor = texture2D(picture, uv, bias); }"}};
  const GLuint program = glCreateProgram();
  for (const auto& [kind, source] : shaders) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
  }
  // A bound location takes effect only at the next link, so this comes before it. The draw call
  // relies on index 0.
  glBindAttribLocation(program, 0, "corner");
  glLinkProgram(program);
  glUseProgram(program);
  // Uniforms are set on the program in use, so this has to follow `glUseProgram`.
  glUniform1f(glGetUniformLocation(program, "bias"), GlesBackend::kSmallerCopyBias);
  glEnableVertexAttribArray(0);
}

void asOneDrawCall(benchmark::State& state) {
  const auto window = openWindow(state);
  if (!window) return state.SkipWithError("no OpenGL ES");
  useRawProgram();
  glEnable(GL_BLEND);
  // For colours already multiplied by their alpha: the source is added as it is.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

  // One call has one texture: the sprite stands under the background.
  constexpr Size kSheet{kFrameWidth, kFrameHeight + kSpriteSize.height};
  constexpr int kBackgroundRows = kFrameHeight * kPixelsPerPoint;
  // The sheet is 1024 points high, so the seam lies at 960 / 1024 = 0.9375 of its height.
  constexpr float kSeam = kFrameHeight / kSheet.height;
  const Image sheet = paint(kSheet, [](int x, int y) {
    return y < kBackgroundRows ? wallpaper(x, y) : ball(x, y - kBackgroundRows);
  });
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, sheet.width, sheet.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               sheet.pixels.data());
  // The same pixels as the engine's: in a shrunk frame it draws every picture from a smaller copy.
  const bool shrunk = frameSizeOf(state).width < kFrameWidth;
  if (shrunk) glGenerateMipmap(GL_TEXTURE_2D);
  // The default filter expects smaller copies, and without them the texture would count as
  // incomplete. So the full-size frame, which makes none, needs plain `GL_LINEAR`.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, shrunk ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  // OpenGL ES 2 guarantees textures whose sides are not powers of two only with clamping, and the
  // sheet's width is not one.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

  std::vector<std::array<Vec2, 2>> corners;
  const auto add = [&](const Rect& place, const Rect& region) {
    // Two triangles for each rectangle. The sheet's first row is its top, so the vertical
    // coordinate is flipped: the background's lower left corner reads (0, 0.9375).
    for (const Vec2 corner : {Vec2{0, 0}, {1, 0}, {0, 1}, {0, 1}, {1, 0}, {1, 1}}) {
      corners.push_back({place.at(corner), region.at({corner.x, 1 - corner.y})});
    }
  };
  const std::vector<Vec2> starts = startsOf(state);
  int frame = 0;
  measure(state, [&] {
    // Counted before drawing, as the engine steps before it draws: both show frame 1 first.
    ++frame;
    // Keeps its memory, so after the warm-up the list no longer grows.
    corners.clear();
    add(kScreen, Rect::between({0, 0}, {1, kSeam}));
    for (const Vec2 start : starts) {
      // The sprite's part of the sheet is 64 / 640 = 0.1 wide and reaches from the seam to the
      // end.
      add(placeOf(start, frame), Rect::between({0, kSeam}, {kSpriteSize.width / kSheet.width, 1}));
    }
    glClear(GL_COLOR_BUFFER_BIT);
    // No buffer is bound, so OpenGL reads straight from the vector. The pointer is therefore set
    // after the last `push_back`, which may move the data. Each vertex is four floats: place, then
    // texture coordinate.
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 0, corners.data());
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(corners.size()));
    glFinish();
  });
  // OpenGL keeps an error until it is asked for, so one check after the loop covers every round
  // and costs no measured time.
  if (glGetError() != GL_NO_ERROR) state.SkipWithError("the raw frame was not drawn");
}

SDL_Texture* upload(SDL_Renderer* renderer, const Image& image) {
  SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                           image.width, image.height);
  // The last argument is the length of a row in bytes, not in pixels.
  SDL_UpdateTexture(texture, nullptr, image.pixels.data(), image.width * sizeof(Color));
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  // The same blending as in `asOneDrawCall`. SDL's ordinary blend mode would multiply the colours
  // by alpha once more.
  SDL_SetTextureBlendMode(
      texture, SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                          SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                          SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD));
  return texture;
}

void throughSdlRenderer(benchmark::State& state) {
  const auto window = openWindow(state);
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
  // SDL turns batching off by default when a driver is asked for by name, as above. Both hints are
  // read when the renderer is created, so they must come first.
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  SDL_Renderer* renderer =
      window ? SDL_CreateRenderer(window->handle(), -1, SDL_RENDERER_ACCELERATED) : nullptr;
  if (!renderer) return state.SkipWithError("no SDL_Renderer");
  SDL_RenderSetLogicalSize(renderer, kFrameWidth, kFrameHeight);
  SDL_Texture* background = upload(renderer, paint(kScreen.size, wallpaper));
  SDL_Texture* picture = upload(renderer, paint(kSpriteSize, ball));

  const std::vector<Vec2> starts = startsOf(state);
  int frame = 0;
  measure(state, [&] {
    ++frame;
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, background, nullptr, nullptr);
    for (const Vec2 start : starts) {
      const Rect place = placeOf(start, frame);
      // SDL measures y downwards from the top, the world upwards from the bottom: a sprite whose
      // top is at 100 is drawn at 860.
      const SDL_FRect to{place.left(), kFrameHeight - place.top(), place.size.width, place.size.height};
      SDL_RenderCopyF(renderer, picture, nullptr, &to);
    }
    // Batched commands wait in SDL's own queue. Unless they are handed over here, `glFinish` would
    // have nothing of this frame to wait for.
    SDL_RenderFlush(renderer);
    glFinish();
  });
  // Destroys the renderer's textures with it, so they need no calls of their own.
  SDL_DestroyRenderer(renderer);
}

// A quarter of the world's width leaves a sixteenth of the pixels.
void spriteCountsAndWidths(benchmark::internal::Benchmark* benchmark) {
  // Four runs for each benchmark: 200 and 2000 sprites, each at widths of 640 and 160.
  benchmark->ArgsProduct({{200, 2000}, {kFrameWidth, kFrameWidth / 4}})->Unit(benchmark::kMillisecond);
}

BENCHMARK(throughEngine)->Name("frame/engine")->Apply(spriteCountsAndWidths);
BENCHMARK(asOneDrawCall)->Name("frame/raw")->Apply(spriteCountsAndWidths);
BENCHMARK(throughSdlRenderer)->Name("frame/sdl_renderer")->Apply(spriteCountsAndWidths);

}  // namespace
