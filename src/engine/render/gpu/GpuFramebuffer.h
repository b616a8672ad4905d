// What a render target draws into. With anti-aliasing that is a second buffer, resolved into the texture on demand.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/RenderTarget.h"
#include "engine/render/gpu/GpuObject.h"

namespace kelm {

class GpuFramebuffer : public GpuObject {
 public:
  GpuFramebuffer(const GpuTexture& texture, int width, int height, const RenderTarget::Options& options);
  ~GpuFramebuffer();

  void BindForDrawing();
  // Brings the texture up to date with what was drawn.
  void Resolve();
  // RGBA, bottom row first. The rectangle must lie inside the buffer.
  std::vector<uint8_t> Read(int x, int y, int width, int height);
  void CopyToWindow();

 private:
  uint32_t AttachBuffer(uint32_t attachment, uint32_t format, int samples) const;
  void Copy(uint32_t from, uint32_t to) const;

  int m_width;
  int m_height;
  uint32_t m_textureFrame = 0;
  uint32_t m_multisampleFrame = 0;
  uint32_t m_colorBuffer = 0;
  uint32_t m_depthBuffer = 0;
  bool m_needsResolve = false;
};

}  // namespace kelm
