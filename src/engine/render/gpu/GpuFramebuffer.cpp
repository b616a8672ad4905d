/*
 * Wraps a texture in a framebuffer and, if several samples are asked for, adds a multisampled one
 * that takes the drawing instead. BindForDrawing marks the texture as out of date in that case,
 * and Resolve copies the samples into it. Read and CopyToWindow resolve first, so they see the
 * latest drawing.
 */
#include "engine/render/gpu/GpuFramebuffer.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "base/Fault.h"
#include "engine/render/gpu/GpuDevice.h"
#include "engine/render/gpu/GpuTexture.h"

namespace kelm {
namespace {

GLint QueryInteger(GLenum name) {
  GLint value = 0;
  glGetIntegerv(name, &value);
  return value;
}

// A target may be made or resolved as a texture of the draw that is being set up, which must not notice.
class DrawTargetKeeper {
 public:
  // Switching the test on again is enough, because the code that runs under a keeper only ever
  // switches it off.
  ~DrawTargetKeeper() {
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_frame);
    if (m_scissor) glEnable(GL_SCISSOR_TEST);
  }

 private:
  // Both values are read as the keeper is constructed, so it has to be declared before the first
  // bind or disable.
  GLint m_frame = QueryInteger(GL_DRAW_FRAMEBUFFER_BINDING);
  bool m_scissor = glIsEnabled(GL_SCISSOR_TEST);
};

}  // namespace

GpuFramebuffer::GpuFramebuffer(const GpuTexture& texture, int width, int height, const RenderTarget::Options& options)
    : m_width(width), m_height(height) {
  const DrawTargetKeeper keeper;
  const bool depthOnly = HoldsDepth(options.format);
  glGenFramebuffers(1, &m_textureFrame);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_textureFrame);
  glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, depthOnly ? GL_DEPTH_ATTACHMENT : GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                         texture.Handle(), 0);

  // Zero means no second buffer. A request for 8 samples on a device that allows 4 gives 4; a
  // request for 1, or a depth format, gives 0.
  const int samples = depthOnly || options.samples < 2 ? 0 : std::min(options.samples, QueryInteger(GL_MAX_SAMPLES));
  if (samples > 0) {
    glGenFramebuffers(1, &m_multisampleFrame);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_multisampleFrame);
    m_colorBuffer = AttachBuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, samples);
  }
  // This joins whichever frame was bound last, the multisampled one if there is one. Its sample
  // count must equal that of the colour buffer, or the frame is incomplete.
  if (options.depthBuffer && !depthOnly) {
    m_depthBuffer = AttachBuffer(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, samples);
  }
  if (glCheckFramebufferStatus(GL_DRAW_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    LogError("The graphics device cannot draw into a target of {} by {}", width, height);
    return;
  }
  // The scissor rectangle of the current draw would otherwise limit the clear to a part of the new
  // target.
  glDisable(GL_SCISSOR_TEST);
  GpuDevice::Clear(kClear, true);
  // The clear went to the multisampled buffer, so the texture does not have it yet.
  m_needsResolve = samples > 0;
}

GpuFramebuffer::~GpuFramebuffer() {
  // After the context has gone, the same numbers may name objects of a newer one, which must not
  // be deleted.
  if (!IsAlive()) return;
  // OpenGL ignores the name 0, so buffers that were not made need no test.
  glDeleteFramebuffers(1, &m_textureFrame);
  glDeleteFramebuffers(1, &m_multisampleFrame);
  glDeleteRenderbuffers(1, &m_colorBuffer);
  glDeleteRenderbuffers(1, &m_depthBuffer);
}

void GpuFramebuffer::BindForDrawing() {
  m_needsResolve = m_multisampleFrame != 0;
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_needsResolve ? m_multisampleFrame : m_textureFrame);
}

void GpuFramebuffer::Resolve() {
  if (!m_needsResolve) return;
  Copy(m_multisampleFrame, m_textureFrame);
  m_needsResolve = false;
}

std::vector<uint8_t> GpuFramebuffer::Read(int x, int y, int width, int height) {
  Resolve();
  // Four bytes a pixel make each row a multiple of four, which fits OpenGL's default row alignment
  // without padding.
  std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 4);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, m_textureFrame);
  glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  return pixels;
}

void GpuFramebuffer::CopyToWindow() {
  // Samples resolve only into a buffer of the very same format, which the window's need not be.
  Resolve();
  Copy(m_textureFrame, 0);
  // The keeper in Copy has just restored the earlier draw target, so the window is bound only
  // after it.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Attaches to the draw framebuffer that is bound at the time of the call. Zero samples make an
// ordinary buffer.
uint32_t GpuFramebuffer::AttachBuffer(uint32_t attachment, uint32_t format, int samples) const {
  GLuint buffer = 0;
  glGenRenderbuffers(1, &buffer);
  glBindRenderbuffer(GL_RENDERBUFFER, buffer);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, m_width, m_height);
  glFramebufferRenderbuffer(GL_DRAW_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
  return buffer;
}

void GpuFramebuffer::Copy(uint32_t from, uint32_t to) const {
  const DrawTargetKeeper keeper;
  // A blit is clipped by the scissor test as well.
  glDisable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
  glBlitFramebuffer(0, 0, m_width, m_height, 0, 0, m_width, m_height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace kelm
