// Wraps the code of a shader pass into the two whole stages that the driver compiles.
#pragma once

#include <cstdint>
#include <string>

#include "engine/render/ShaderSource.h"

namespace kelm {

// What the drawing code itself asks of a variant, beside the shader's keywords.
namespace ShaderFeature {
constexpr uint32_t kSkinned = 1 << 0;
constexpr uint32_t kShadows = 1 << 1;
constexpr uint32_t kPointLights = 1 << 2;
constexpr uint32_t kLightmap = 1 << 3;
constexpr uint32_t kProjector = 1 << 4;
}  // namespace ShaderFeature

namespace ShaderPrelude {

std::string FeatureDefines(uint32_t features);
std::string VertexStage(const ShaderSource& source, const ShaderPass& pass, const std::string& defines);
std::string FragmentStage(const ShaderSource& source, const ShaderPass& pass, const std::string& defines);

}  // namespace ShaderPrelude
}  // namespace kelm
