#include "engine/render/GlesBackend.h"

#include <GLES2/gl2.h>
#include <SDL.h>

#include <bit>
#include <cstddef>
#include <utility>

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/render/GlesTexture.h"

namespace engine {
namespace {

constexpr int kIndicesPerQuad = 6;
// A driver that draws on the CPU reads the corners of a call of up to 4096 indices in their order, but looks
// each index of a longer call up in a cache of the corners that it has seen. So quads go to it in pieces.
constexpr std::uint32_t kQuadsPerPiece = 4096 / kIndicesPerQuad;

enum Attribute : GLuint { kCorner, kColor, kSource };

// A corner's place and its point in the picture are read as one attribute, which the driver fetches at once.
static_assert(offsetof(Vertex, uv) == offsetof(Vertex, position) + sizeof(Vec2));

// With up to about two of its pixels to one of ours, as at its own size, a picture is filtered as it is: that
// is the sharpest and the fastest. A picture shrunk further is drawn from a smaller copy. The bias says which
// of the two holds for a quad, so that it looks the same whatever shares its batch.
constexpr float kMostTexelsPerPixel = 2.15f;
constexpr float kFullPicture = -2;

constexpr const char* kVertexShader = R"(
  attribute vec4 corner;  // where it is drawn, then where in the picture
  attribute vec4 color;
  attribute vec2 source;  // the bias, and 1 for the second texture of a pair
  uniform vec4 projection;  // scale, then offset
  varying vec2 place;
  varying vec4 tint;
  varying vec2 pick;
  void main() {
    gl_Position = vec4(corner.xy * projection.xy + projection.zw, 0.0, 1.0);
    place = corner.zw;
    tint = color;
    pick = source;
  })";

constexpr const char* kFragmentPrelude = R"(
  #ifdef GL_FRAGMENT_PRECISION_HIGH
  precision highp float;
  #else
  precision mediump float;
  #endif
  uniform sampler2D picture;
  varying vec2 place;
  varying vec4 tint;
  varying vec2 pick;
  vec4 shade() { return texture2D(picture, place, pick.x) * tint; }
)";

constexpr const char* kPlainShader = R"(
  uniform float bias;
  void main() { gl_FragColor = texture2D(picture, place, bias); })";

constexpr const char* kPaintShader = "void main() { gl_FragColor = shade(); }";

constexpr const char* kPairShader = R"(
  uniform sampler2D second;
  void main() { gl_FragColor = mix(shade(), texture2D(second, place, pick.x) * tint, pick.y); })";

constexpr const char* kMaskShader = R"(
  uniform float alphaThreshold;
  void main() {
    if (shade().a <= alphaThreshold) discard;
    gl_FragColor = vec4(0.0);
  })";

void attachShader(GLuint program, GLenum kind, std::initializer_list<const char*> sources) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, static_cast<GLsizei>(sources.size()), sources.begin(), nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  glDeleteShader(shader);
}

// Whether a quad is drawn from a smaller copy of its texture.
class Shrinking {
 public:
  Shrinking(const Texture& texture, float pixelsPerPoint)
      : leastPoints_(Vec2{static_cast<float>(texture.width()), static_cast<float>(texture.height())} /
                     (kMostTexelsPerPixel * pixelsPerPoint)) {}

  bool operator()(const Quad& quad) const { return isShrunk(quad[0], quad[1]) || isShrunk(quad[0], quad[2]); }

 private:
  static float squared(Vec2 side) { return side.x * side.x + side.y * side.y; }
  bool isShrunk(const Vertex& from, const Vertex& to) const {
    return squared(to.position - from.position) < squared((to.uv - from.uv) * leastPoints_);
  }

  Vec2 leastPoints_;
};

Vec2 sourceOf(bool shrunk, int unit) {
  return {shrunk ? GlesBackend::kSmallerCopyBias : kFullPicture, static_cast<float>(unit)};
}

// Adds the source of each corner, and tells whether any quad is drawn from a smaller copy.
bool addSources(std::span<const Quad> quads, const Shrinking& shrinking, int unit,
                std::vector<Vec2>& sources) {
  bool any = false;
  for (const Quad& quad : quads) {
    const bool shrunk = shrinking(quad);
    sources.insert(sources.end(), quad.size(), sourceOf(shrunk, unit));
    any = any || shrunk;
  }
  return any;
}

// From world points to the viewport's square, which runs from -1 to 1.
struct Projection {
  Vec2 scale;
  Vec2 offset;

  Projection(const Rect& area, bool topRowFirst)
      : scale{2 / area.size.width, (topRowFirst ? -2 : 2) / area.size.height},
        offset(-area.centre() * scale) {}

  Vec2 toPixel(Vec2 world, const Viewport& viewport) const {
    const Vec2 fraction = (world * scale + offset + Vec2{1, 1}) / 2;
    return {viewport.x + std::round(std::clamp(fraction.x, 0.f, 1.f) * viewport.width),
            viewport.y + std::round(std::clamp(fraction.y, 0.f, 1.f) * viewport.height)};
  }
};

void enable(GLenum capability, bool enabled) {
  enabled ? glEnable(capability) : glDisable(capability);
}

void applyBlend(Blend blend) {
  glBlendFunc(static_cast<GLenum>(blend.source), static_cast<GLenum>(blend.destination));
}

void applyScissor(const std::optional<Rect>& scissor, const Projection& projection,
                  const Viewport& viewport) {
  enable(GL_SCISSOR_TEST, scissor.has_value());
  if (!scissor) return;
  const Vec2 a = projection.toPixel(scissor->origin, viewport);
  const Vec2 b = projection.toPixel(scissor->at({1, 1}), viewport);
  glScissor(a.x, std::min(a.y, b.y), b.x - a.x, std::abs(b.y - a.y));
}

void applyStencil(const Clip& clip) {
  enable(GL_STENCIL_TEST, clip.testedBits || clip.writtenBit);
  glStencilFunc(GL_EQUAL, clip.wantedBits | clip.writtenBit, clip.testedBits);
  glStencilMask(clip.writtenBit);
}

void clearStencilBit(std::uint8_t bit) {
  glDisable(GL_SCISSOR_TEST);
  glStencilMask(bit);
  glClear(GL_STENCIL_BUFFER_BIT);
}

void clearColor(Color color) {
  glDisable(GL_SCISSOR_TEST);
  glClearColor(color.r / 255.f, color.g / 255.f, color.b / 255.f, color.a / 255.f);
  glClear(GL_COLOR_BUFFER_BIT);
}

// The rows come from the bottom up.
Image readPixels(const Viewport& part) {
  Image image{part.width, part.height, Pixels(static_cast<size_t>(part.width) * part.height)};
  glReadPixels(part.x, part.y, part.width, part.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
  return image;
}

const GlesTexture& asGles(const Texture& texture) {
  return static_cast<const GlesTexture&>(texture);
}

}  // namespace

GlesBackend* GlesBackend::install(std::unique_ptr<GlWindow> window) {
  if (!window) return nullptr;
  auto backend = std::make_unique<GlesBackend>(std::move(window));
  if (!backend->plain_.name || !backend->paint_.name || !backend->pair_.name || !backend->mask_.name) {
    logWarning("the graphics driver cannot compile the shaders");
    return nullptr;
  }
  GlesBackend* installed = backend.get();
  setRenderBackend(std::move(backend));
  return installed;
}

GlesBackend* GlesBackend::installOffscreen(int width, int height) {
  setRenderBackend({});  // one context at a time
  director().view().setFrameSize({static_cast<float>(width), static_cast<float>(height)});
  return install(GlWindow::openOffscreen(width, height));
}

GlesBackend::GlesBackend(std::unique_ptr<GlWindow> window)
    : window_(std::move(window)),
      plain_(link(kPlainShader)),
      paint_(link(kPaintShader)),
      pair_(link(kPairShader)),
      mask_(link(kMaskShader)) {
  SDL_GL_GetDrawableSize(window_->handle(), &viewport_.width, &viewport_.height);
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &longestSide_);
  // Plain OpenGL ES 2 makes smaller copies only of pictures whose sides are powers of two.
  mipmaps_ = SDL_GL_ExtensionSupported("GL_OES_texture_npot");
  white_ = std::make_shared<GlesTexture>(window_, 1, 1, &kWhite, false);
  bindBuffers();
  glUseProgram(pair_.name);
  glUniform1i(glGetUniformLocation(pair_.name, "second"), 1);
  glEnable(GL_BLEND);
  glDisable(GL_DITHER);
  glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
}

GlesBackend::Program GlesBackend::link(const char* fragmentShader) {
  const GLuint program = glCreateProgram();
  attachShader(program, GL_VERTEX_SHADER, {kVertexShader});
  attachShader(program, GL_FRAGMENT_SHADER, {kFragmentPrelude, fragmentShader});
  glBindAttribLocation(program, kCorner, "corner");
  glBindAttribLocation(program, kColor, "color");
  glBindAttribLocation(program, kSource, "source");
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (!linked) return {};
  return {program, glGetUniformLocation(program, "projection"),
          glGetUniformLocation(program, "alphaThreshold"), glGetUniformLocation(program, "bias")};
}

bool GlesBackend::canHold(int width, int height) const {
  if (std::min(width, height) > 0 && std::max(width, height) <= longestSide_) return true;
  logProblem("cannot make a texture of %d by %d pixels", width, height);
  return false;
}

Ref<Texture> GlesBackend::createTexture(const Image& image) {
  if (!canHold(image.width, image.height)) return nullptr;
  return std::make_shared<GlesTexture>(window_, image.width, image.height, image.pixels.data(), mipmaps_);
}

Ref<Texture> GlesBackend::createTexture(int width, int height) {
  if (!canHold(width, height)) return nullptr;
  return std::make_shared<GlesTexture>(window_, width, height, nullptr, mipmaps_);
}

Ref<Texture> GlesBackend::createTarget(int width, int height) {
  if (!canHold(width, height)) return nullptr;
  auto target = std::make_shared<GlesTexture>(window_, width, height, nullptr, mipmaps_);
  if (!target->bindAsTarget()) {
    logProblem("cannot draw into a texture of %d by %d pixels", width, height);
    return nullptr;
  }
  clearColor(kClear);
  return target;
}

void GlesBackend::drawFrame(const DrawList& list) {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  clearColor(kBlack);
  draw(list, viewport_, false);
}

void GlesBackend::drawInto(Texture& target, const DrawList& list, std::optional<Color> clearTo) {
  const bool masks = std::ranges::any_of(list.batches(), [](const Batch& batch) { return batch.clearedBit; });
  static_cast<GlesTexture&>(target).beginDrawing(masks);
  if (clearTo) clearColor(*clearTo);
  draw(list, {0, 0, target.width(), target.height()}, true);
}

void GlesBackend::draw(const DrawList& list, const Viewport& viewport, bool topRowFirst) {
  const Projection projection(list.area(), topRowFirst);
  projection_ = {projection.scale.x, projection.scale.y, projection.offset.x, projection.offset.y};
  glViewport(viewport.x, viewport.y, viewport.width, viewport.height);

  const float pixelsPerPoint = viewport.width / list.area().size.width;
  for (auto next = list.batches().begin(); next != list.batches().end();) {
    const Batch& batch = *next++;
    if (batch.clearedBit) clearStencilBit(batch.clearedBit);
    applyScissor(batch.clip.scissor, projection, viewport);
    applyStencil(batch.clip);
    if (next != list.batches().end() && next->paired) {
      drawPair(batch, *next++, list.quads(), pixelsPerPoint);
      continue;
    }
    if (batch.quadCount > 0)
      drawCall(batch, list.quads().subspan(batch.firstQuad, batch.quadCount), pixelsPerPoint);
  }
}

// The index buffer stays bound. The corners are read where the draw list keeps them: a driver that wants them
// in memory of its own copies them in one go, and one that draws on the CPU reads them where they are.
void GlesBackend::bindBuffers() {
  GLuint corners = 0;
  glGenBuffers(1, &corners);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, corners);
  for (const Attribute attribute : {kCorner, kColor}) glEnableVertexAttribArray(attribute);
}

// The index buffer grows by powers of two to more than the longest piece so far. A driver that draws on the
// CPU copies as much as the buffer holds at every call, so one made for the longest piece of all costs every
// frame; and it takes its slower way through a call that reaches the end of the buffer.
void GlesBackend::indexQuads(std::uint32_t count) {
  if (count < indexedQuads_) return;
  indexedQuads_ = std::bit_ceil(count + 1);
  std::vector<GLushort> indices;
  indices.reserve(indexedQuads_ * kIndicesPerQuad);
  for (std::uint32_t quad = 0; quad < indexedQuads_; ++quad) {
    for (const int corner : {0, 1, 2, 2, 1, 3}) indices.push_back(quad * 4 + corner);
  }
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(GLushort), indices.data(), GL_STATIC_DRAW);
}

// A program keeps its projection until another is set, as the frame's mostly stays the same.
void GlesBackend::use(Program& program) {
  glUseProgram(program.name);
  if (std::exchange(program.projectionSet, projection_) != projection_) {
    glUniform4fv(program.projection, 1, projection_.data());
  }
}

const GlesTexture& GlesBackend::textureOf(const Batch& batch) const {
  return asGles(batch.texture ? *batch.texture : *white_);
}

void GlesBackend::bind(int unit, const GlesTexture& texture, bool withMipmaps) {
  glActiveTexture(GL_TEXTURE0 + unit);
  texture.bindAsSource(withMipmaps);
  glActiveTexture(GL_TEXTURE0);
}

// The source of every corner is in `sources_`, or is `common` when that is empty.
void GlesBackend::drawQuads(std::span<const Quad> quads, Vec2 common) {
  if (sources_.empty()) {
    glDisableVertexAttribArray(kSource);
    glVertexAttrib2f(kSource, common.x, common.y);
  } else {
    glEnableVertexAttribArray(kSource);
  }
  indexQuads(static_cast<std::uint32_t>(std::min<size_t>(quads.size(), kQuadsPerPiece)));
  for (size_t done = 0; done < quads.size(); done += kQuadsPerPiece) {
    const Quad& quad = quads[done];
    const Vertex& first = quad.front();
    glVertexAttribPointer(kCorner, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.position);
    glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &first.color);
    if (!sources_.empty()) {
      glVertexAttribPointer(kSource, 2, GL_FLOAT, GL_FALSE, 0, &sources_[done * quad.size()]);
    }
    const size_t piece = std::min<size_t>(quads.size() - done, kQuadsPerPiece);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(piece * kIndicesPerQuad), GL_UNSIGNED_SHORT, nullptr);
  }
}

void GlesBackend::drawPair(const Batch& first, const Batch& second, std::span<const Quad> all,
                           float pixelsPerPoint) {
  sources_.clear();
  for (const auto& [unit, batch] : {std::pair{0, &first}, {1, &second}}) {
    const GlesTexture& texture = textureOf(*batch);
    const bool shrunk = addSources(all.subspan(batch->firstQuad, batch->quadCount),
                                   Shrinking(texture, pixelsPerPoint), unit, sources_);
    bind(unit, texture, shrunk);
  }
  use(pair_);
  applyBlend(first.blend);
  drawQuads(all.subspan(first.firstQuad, first.quadCount + second.quadCount), {});

  // A texture that stays bound is not freed, and could be drawn into while it is read.
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, 0);
  glActiveTexture(GL_TEXTURE0);
}

// It takes the cheapest shader and filter that these quads can do with. Their source is given once when all
// have the same, as they mostly do.
void GlesBackend::drawCall(const Batch& batch, std::span<const Quad> quads, float pixelsPerPoint) {
  const GlesTexture& texture = textureOf(batch);
  const Shrinking shrinking(texture, pixelsPerPoint);
  const auto shrunk = static_cast<size_t>(std::ranges::count_if(quads, shrinking));
  sources_.clear();
  if (shrunk > 0 && shrunk < quads.size()) addSources(quads, shrinking, 0, sources_);
  bind(0, texture, shrunk > 0);
  const Vec2 common = sourceOf(shrunk > 0, 0);

  if (batch.clip.writtenBit) {
    use(mask_);
    glUniform1f(mask_.alphaThreshold, batch.clip.alphaThreshold);
    glBlendFunc(GL_ZERO, GL_ONE);
  } else {
    const bool tinted = std::ranges::any_of(quads, [](const Quad& quad) { return quad[0].color != kWhite; });
    if (tinted || !sources_.empty()) {
      use(paint_);
    } else {
      use(plain_);
      glUniform1f(plain_.bias, common.x);
    }
    applyBlend(batch.blend);
  }
  drawQuads(quads, common);
}

Image GlesBackend::read(const Texture& target) {
  asGles(target).bindAsTarget();
  return readPixels({0, 0, target.width(), target.height()});
}

Image GlesBackend::readFrame() const {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  Image image = readPixels(viewport_);
  const auto row = [&](int y) { return image.pixels.begin() + static_cast<ptrdiff_t>(y) * image.width; };
  for (int y = 0; y < image.height / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(image.height - 1 - y));
  for (Color& pixel : image.pixels) pixel.a = kOpaque;
  return image;
}

void GlesBackend::waitUntilDrawn() const {
  glFinish();
}

}  // namespace engine
