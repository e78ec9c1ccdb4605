// A texture of the OpenGL ES 2 back end: a picture, or a target to draw into. Its first row is its top one.
#pragma once

#include "engine/core/Color.h"
#include "engine/render/Texture.h"

namespace engine {

class GlWindow;

class GlesTexture final : public Texture {
 public:
  // Without `pixels` its content is undefined. It may outlive the window, whose context takes it along.
  GlesTexture(const Ref<GlWindow>& window, int width, int height, const Color* pixels, bool mipmapped);
  ~GlesTexture() override;

  void replaceRows(int first, int count, const Color* pixels) override;

  // Makes it the one that is drawn from, by itself or with its smaller copies, which are made when
  // they are first needed.
  void bindAsSource(bool withMipmaps) const;
  // Makes it the one that is read or drawn into. False when the driver refuses.
  bool bindAsTarget() const;
  // The same, for drawing. A stencil buffer is only made for a target that masks are drawn into.
  void beginDrawing(bool withStencil);

 private:
  WeakRef<GlWindow> window_;
  bool mipmapped_;
  mutable bool mipmapsAreStale_ = true;
  mutable unsigned minFilter_;  // as it was last set
  unsigned texture_ = 0;
  mutable unsigned framebuffer_ = 0;
  unsigned stencil_ = 0;
};

}  // namespace engine
