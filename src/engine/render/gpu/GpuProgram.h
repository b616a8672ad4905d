// One compiled variant of a shader pass. It feeds its uniforms by name.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "engine/render/ShaderValues.h"
#include "engine/render/gpu/GpuObject.h"

namespace kelm {

class GpuProgram : public GpuObject {
 public:
  // Throws with the compiler's message.
  GpuProgram(const std::string& vertex, const std::string& fragment);
  ~GpuProgram();

  // Makes the program current. Each uniform comes from the first of `sources` (some may be null) that has it;
  // else it is zero, or white.
  void Use(std::initializer_list<const ShaderValues*> sources);
  void SetMatrices(const Mat4& viewProjection, const Mat4& shadow, const Mat4& projector) const;
  // One matrix for each instance, or for each bone.
  void SetTransforms(std::span<const Mat4> transforms) const;

 private:
  struct Uniform {
    ShaderName name;
    int location;
    int components;
    Vec4 current{0};
  };

  void ListUniforms();
  static void Write(Uniform& uniform, Vec4 value);

  uint32_t m_handle = 0;
  std::vector<Uniform> m_uniforms;
  std::vector<ShaderName> m_samplers;  // by texture unit
  int m_viewProjection = -1;
  int m_shadow = -1;
  int m_projector = -1;
  int m_transforms = -1;
};

}  // namespace kelm
