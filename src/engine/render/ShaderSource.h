// The text of a shader, taken apart. A .shader file is GLSL ES 3.00 between lines that start with "@":
//
//   @name KELM/Water                 what Shader::Find and name comparisons use
//   @queue transparent               opaque (the default), transparent, overlay or a number
//   @color _Color 1 1 1 1            a value with its default, declared as a uniform for you; also @float and @vector
//   @texture _MainTex                white until set; comes with "_MainTex_ST", its scale and offset
//   @keywords ICE_ON ACTOR_UI        defined as macros while the material or the global values have them on
//   @common                          code for the fragment stage of every pass
//   @pass                            starts a pass; a shader of one pass may leave it out
//   @blend alpha                     off (the default), alpha, add, multiply
//   @cull off                        back (the default), front, off
//   @depth test                      write (the default: test and write), test, behind, off
//   @nocolor                         writes depth only
//   @vertex                          optional; defines `void Displace(inout vec3 world, inout vec3 normal)`
//   @fragment                        defines `vec4 Shade()`
//
// gpu/ShaderPrelude.cpp lists the inputs and helpers that the code may use. Any other uniform that it declares is
// fed from the material, or else from the global values.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/ShaderValues.h"

namespace kelm {

// Lower queues are drawn first. From kFirstBlended on, draws are sorted from far to near.
namespace RenderQueue {
constexpr int kOpaque = 2000;
constexpr int kFirstBlended = 2501;
constexpr int kTransparent = 3000;
constexpr int kOverlay = 4000;
}  // namespace RenderQueue

enum class BlendMode { Off, Alpha, Add, Multiply };
enum class CullMode { Back, Front, Off };
enum class DepthMode { Write, Test, Behind, Off };

struct PassState {
  BlendMode blend = BlendMode::Off;
  CullMode cull = CullMode::Back;
  DepthMode depth = DepthMode::Write;
  bool writesColor = true;

  bool operator==(const PassState&) const = default;
};

struct ShaderPass {
  PassState state;
  std::string vertex;
  std::string fragment;
};

struct ShaderSource {
  // Throws, naming the line.
  static ShaderSource Parse(std::string_view text);

  std::string name;
  int queue = RenderQueue::kOpaque;
  ShaderValues defaults;
  std::vector<ShaderName> keywords;
  std::string uniforms;
  std::string common;
  std::vector<ShaderPass> passes;
};

}  // namespace kelm
