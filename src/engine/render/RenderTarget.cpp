/*
 * Provides textures to draw into and lends out pooled ones by counting holders: a target is free
 * while the pool's own pointer is the only one. Temporary reuses a free target of the same size
 * and options or adds one, and TrimPool drops those left idle. The framebuffer is made when first
 * needed, and Gpu resolves it before handing out the texture.
 */
#include "engine/render/RenderTarget.h"

#include <algorithm>
#include <vector>

#include "engine/render/gpu/GpuFramebuffer.h"
#include "engine/render/gpu/GpuTexture.h"

namespace kelm {
namespace {

constexpr int kIdleFramesBeforeFreeing = 30;

struct PoolEntry {
  Ptr<RenderTarget> target;
  int idleFrames = 0;

  bool IsFree() const { return target.IsOnlyHolder(); }
};

std::vector<PoolEntry>& Pool() {
  static std::vector<PoolEntry> pool;
  return pool;
}

}  // namespace

RenderTarget::RenderTarget(int width, int height) : RenderTarget(width, height, Options()) {}

// Sizes come from dividing the screen's, so a tiny window may ask for none.
RenderTarget::RenderTarget(int width, int height, Options options)
    : Texture(std::max(width, 1), std::max(height, 1), options.format, WithoutPixels()), m_options(options) {}

RenderTarget::~RenderTarget() = default;

Ptr<RenderTarget> RenderTarget::Temporary(int width, int height) { return Temporary(width, height, Options()); }

Ptr<RenderTarget> RenderTarget::Temporary(int width, int height, Options options) {
  for (PoolEntry& entry : Pool()) {
    const RenderTarget& target = *entry.target;
    // Clamped as in the constructor, or a request for 0 x 0 would never match its 1 x 1 target and
    // would add another each time.
    const bool fits = target.Width() == std::max(width, 1) && target.Height() == std::max(height, 1);
    if (!fits || target.m_options != options || !entry.IsFree()) continue;
    // A target borrowed and released between two trims would otherwise seem idle all along.
    entry.idleFrames = 0;
    return entry.target;
  }
  Pool().push_back({New<RenderTarget>(width, height, options)});
  return Pool().back().target;
}

void RenderTarget::TrimPool() {
  for (PoolEntry& entry : Pool()) entry.idleFrames = entry.IsFree() ? entry.idleFrames + 1 : 0;
  // A target survives 30 idle trims in a row and goes at the 31st; one in use stands at 0.
  std::erase_if(Pool(), [](const PoolEntry& entry) { return entry.idleFrames > kIdleFramesBeforeFreeing; });
}

GpuTexture& RenderTarget::Gpu() {
  Framebuffer().Resolve();
  return Texture::Gpu();
}

GpuFramebuffer& RenderTarget::Framebuffer() {
  // Texture::Gpu() is named in full because this class's own Gpu() calls Framebuffer() and would
  // recurse without end.
  if (!IsUsable(m_framebuffer))
    m_framebuffer = std::make_unique<GpuFramebuffer>(Texture::Gpu(), Width(), Height(), m_options);
  return *m_framebuffer;
}

}  // namespace kelm
