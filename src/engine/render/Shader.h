// How a surface is drawn: one or more passes of GLSL, and the values that materials give them.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "base/Ptr.h"
#include "engine/render/ShaderSource.h"
#include "engine/scene/Asset.h"

namespace kelm {

class GpuProgram;

// The shaders that are built into the program, so that it can draw before any content has arrived.
// All multiply "_MainTex" by the vertex colour and by "_Color" (particles and decals: "_TintColor").
namespace StandardShader {
constexpr std::string_view kSprite = "Sprite";           // blended, two-sided; also text, with an Alpha texture
constexpr std::string_view kSpriteGrey = "Sprite/Grey";  // the same without colour
constexpr std::string_view kSpriteAdditive = "Sprite/Additive";
constexpr std::string_view kSpriteOverlay = "Sprite/Overlay";  // the same, never hidden by the scene
constexpr std::string_view kLit = "Lit";                       // sun, sky, shadows, fog, "_EmissionColor"
constexpr std::string_view kLitTransparent = "Lit/Transparent";
constexpr std::string_view kUnlit = "Unlit";
constexpr std::string_view kParticle = "Particle";  // blended; also lines and trails
constexpr std::string_view kParticleAdditive = "Particle/Additive";
constexpr std::string_view kDecal = "Decal";  // for projectors
constexpr std::string_view kDecalAdditive = "Decal/Additive";
constexpr std::string_view kDepthMask = "DepthMask";  // invisible, and hides what lies behind it
constexpr std::string_view kSky = "Sky";
constexpr std::string_view kCopy = "Copy";
constexpr std::string_view kPlaceholder = "Placeholder";
}  // namespace StandardShader

class Shader : public Asset {
 public:
  Shader(ShaderSource source, std::string fileName);
  ~Shader() override;

  // Throws for a malformed text. Its GLSL is judged only when it is first drawn with.
  static Ptr<Shader> Parse(std::string_view text, const std::string& fileName);
  static Ptr<Shader> Placeholder();
  // A standard shader, or one that has been loaded, by the name it declares; nothing for any other name.
  static Ptr<Shader> Find(std::string_view name);

  const std::string& DeclaredName() const { return m_source.name; }
  const ShaderSource& Source() const { return m_source; }
  int PassCount() const { return static_cast<int>(m_source.passes.size()); }

  // For the drawing code: a pass compiled with the keywords that `values` or the global values switch on.
  // One that does not compile is logged once and gives nothing.
  GpuProgram* Program(int pass, const ShaderValues& values, uint32_t features);

 private:
  using Variant = std::tuple<int, uint32_t, uint32_t>;  // pass, keywords, features

  uint32_t KeywordsOn(const ShaderValues& values) const;
  std::unique_ptr<GpuProgram> Compile(int pass, uint32_t keywords, uint32_t features) const;

  ShaderSource m_source;
  std::string m_fileName;
  std::map<Variant, std::unique_ptr<GpuProgram>> m_programs;
  bool m_broken = false;
};

}  // namespace kelm
