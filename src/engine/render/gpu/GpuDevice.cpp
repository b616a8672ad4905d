/*
 * Turns pass states and pixel rectangles into OpenGL calls. SetState writes blending, culling,
 * depth and the colour mask together, so none of these carries over from the pass before. Viewport
 * and scissor are set apart from it and hold until their next call.
 */
#include "engine/render/gpu/GpuDevice.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>

namespace kelm::GpuDevice {
namespace {

// Rounds the edges and not the size, so that neighbours meet without a gap. From x 0.4 with width
// 1.2, the edges 0.4 and 1.6 become 0 and 2; a neighbour that starts at 1.6 also starts at 2.
struct WholePixels {
  explicit WholePixels(const Rect& rect)
      : x(Round(rect.x)),
        y(Round(rect.y)),
        width(std::max(0, Round(rect.x + rect.width) - x)),
        height(std::max(0, Round(rect.y + rect.height) - y)) {}

  static int Round(float value) {
    // Clamping first keeps huge values within what an int can hold, also when two edges are
    // subtracted.
    constexpr float kFarOutside = 1 << 15;
    return static_cast<int>(std::lround(Clamp(value, -kFarOutside, kFarOutside)));
  }

  int x, y, width, height;
};

void Switch(GLenum capability, bool on) {
  if (on) {
    glEnable(capability);
  } else {
    glDisable(capability);
  }
}

void SetBlend(BlendMode mode) {
  Switch(GL_BLEND, mode != BlendMode::Off);
  switch (mode) {
    case BlendMode::Off:
      break;
    case BlendMode::Alpha:
      // Alpha has its own factors so that coverage adds up: 0.5 drawn over 0.5 gives 0.75, where
      // the colour factors would give 0.5.
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      break;
    case BlendMode::Add:
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
      break;
    case BlendMode::Multiply:
      glBlendFuncSeparate(GL_DST_COLOR, GL_ZERO, GL_ZERO, GL_ONE);
      break;
  }
}

}  // namespace

void SetState(const PassState& state, bool mirrored) {
  SetBlend(state.blend);
  Switch(GL_CULL_FACE, state.cull != CullMode::Off);
  glCullFace(state.cull == CullMode::Front ? GL_FRONT : GL_BACK);
  // A mirroring transform reverses the winding of each triangle, so the front side swaps too.
  glFrontFace(mirrored ? GL_CCW : GL_CW);
  Switch(GL_DEPTH_TEST, state.depth != DepthMode::Off);
  glDepthFunc(state.depth == DepthMode::Behind ? GL_GREATER : GL_LEQUAL);
  glDepthMask(state.depth == DepthMode::Write);
  glColorMask(state.writesColor, state.writesColor, state.writesColor, state.writesColor);
}

void SetViewport(const Rect& pixels) {
  const WholePixels box(pixels);
  glViewport(box.x, box.y, box.width, box.height);
}

void SetScissor(const std::optional<Rect>& pixels) {
  Switch(GL_SCISSOR_TEST, pixels.has_value());
  if (!pixels) return;
  const WholePixels box(*pixels);
  glScissor(box.x, box.y, box.width, box.height);
}

void Clear(std::optional<Color> color, bool depth) {
  // A clear obeys the write masks.
  SetState({});
  if (color) glClearColor(color->r, color->g, color->b, color->a);
  glClear((color ? GL_COLOR_BUFFER_BIT : 0) | (depth ? GL_DEPTH_BUFFER_BIT : 0));
}

}  // namespace kelm::GpuDevice
