// The state of the OpenGL context that outlasts a draw. This folder is the only one that calls OpenGL.
#pragma once

#include <cstdint>
#include <optional>

#include "base/Color.h"
#include "base/Geometry.h"
#include "engine/render/ShaderSource.h"

namespace kelm::GpuDevice {

void SetState(const PassState& state, bool mirrored = false);
// Rectangles are pixels of the bound framebuffer, rounded to whole ones.
void SetViewport(const Rect& pixels);
void SetScissor(const std::optional<Rect>& pixels);
// Within the scissor rectangle.
void Clear(std::optional<Color> color, bool depth);

}  // namespace kelm::GpuDevice
