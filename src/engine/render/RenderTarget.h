// A texture that cameras and blits draw into. Its pixels live on the graphics card: read them with Graphics::Read.
#pragma once

#include <memory>

#include "engine/render/Texture.h"

namespace kelm {

class GpuFramebuffer;

class RenderTarget : public Texture {
 public:
  struct Options {
    bool depthBuffer = false;
    int samples = 0;  // of anti-aliasing; the device may give fewer
    TextureFormat format = TextureFormat::Rgba;

    bool operator==(const Options&) const = default;
  };

  RenderTarget(int width, int height);
  RenderTarget(int width, int height, Options options);
  ~RenderTarget() override;

  // A pooled target with leftover content. It goes back to the pool when the last holder lets go.
  static Ptr<RenderTarget> Temporary(int width, int height);
  static Ptr<RenderTarget> Temporary(int width, int height, Options options);
  // Frees the pooled targets that nobody has asked for lately; called once for each drawn frame.
  static void TrimPool();

  const Options& GetOptions() const { return m_options; }

  // For the drawing code.
  GpuTexture& Gpu() override;
  GpuFramebuffer& Framebuffer();

 private:
  Options m_options;
  std::unique_ptr<GpuFramebuffer> m_framebuffer;
};

}  // namespace kelm
