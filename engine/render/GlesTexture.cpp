/*
 * Wraps one OpenGL texture that can be drawn from, and drawn into through a framebuffer of its
 * own. Replacing rows or drawing into it marks its smaller copies as stale, and the next bind as a
 * source that wants them makes them anew. The GL calls need the window's context to be current.
 */
#include "engine/render/GlesTexture.h"

#include <GLES2/gl2.h>

#include <utility>

namespace engine {

GlesTexture::GlesTexture(const Ref<GlWindow>& window, int width, int height, const Color* pixels,
                         bool mipmapped)
    : Texture(width, height, sizeof(Color) * width * height * (mipmapped ? 4 : 3) / 3),
      window_(window),
      mipmapped_(mipmapped),
      minFilter_(GL_LINEAR) {
  glGenTextures(1, &texture_);
  glBindTexture(GL_TEXTURE_2D, texture_);
  // Until it is first drawn shrunk, the driver need not make room for its smaller copies.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter_);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

GlesTexture::~GlesTexture() {
  // The names went with the context, and in another context the same numbers could belong to other
  // objects. Names that are still zero are ignored by the delete calls.
  if (window_.expired()) return;
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteRenderbuffers(1, &stencil_);
  glDeleteTextures(1, &texture_);
}

void GlesTexture::replaceRows(int first, int count, const Color* pixels) {
  glBindTexture(GL_TEXTURE_2D, texture_);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, width(), count, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  glBindTexture(GL_TEXTURE_2D, 0);
  mipmapsAreStale_ = true;
}

void GlesTexture::bindAsSource(bool withMipmaps) const {
  glBindTexture(GL_TEXTURE_2D, texture_);
  const bool mipmaps = withMipmaps && mipmapped_;
  const GLenum filter = mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR;
  if (std::exchange(minFilter_, filter) != filter)
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  // A bind without mipmaps must not reach the exchange, so that the mark stays set for a later one
  // that needs them.
  if (mipmaps && std::exchange(mipmapsAreStale_, false)) glGenerateMipmap(GL_TEXTURE_2D);
}

bool GlesTexture::bindAsTarget() const {
  if (!framebuffer_) glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
  return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

void GlesTexture::beginDrawing(bool withStencil) {
  // The framebuffer must be bound first, as the stencil buffer is attached to whichever is bound.
  // It stays attached, so later calls stop early.
  bindAsTarget();
  mipmapsAreStale_ = true;
  if (!withStencil || stencil_) return;
  glGenRenderbuffers(1, &stencil_);
  glBindRenderbuffer(GL_RENDERBUFFER, stencil_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, width(), height());
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil_);
}

}  // namespace engine
