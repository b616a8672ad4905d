/*
 * Holds the built-in shaders as text and puts them together on request. A recipe joins a name, the
 * settings of its pass and a piece of code, so that one piece can serve several shaders that
 * differ only in queue, blending or depth. The result is in the format that ShaderSource::Parse
 * reads, and Shader::Find passes it there when a name is first asked for.
 */
#include "engine/render/StandardShaders.h"

#include <fmt/core.h>

#include "engine/render/Shader.h"

namespace kelm {
namespace {

constexpr std::string_view kSpriteCode = R"(
@color _Color 1 1 1 1
@texture _MainTex
@cull off
@fragment
vec4 Shade() { return texture(_MainTex, v_uv) * v_color * _Color; }
)";

constexpr std::string_view kGreySpriteCode = R"(
@color _Color 1 1 1 1
@texture _MainTex
@cull off
@fragment
vec4 Shade() {
  vec4 color = texture(_MainTex, v_uv) * v_color * _Color;
  return vec4(vec3(Luminance(color.rgb)), color.a);
}
)";

// Emission is added after the lighting, so it shows in the dark too, and fog then covers both.
constexpr std::string_view kLitCode = R"(
@color _Color 1 1 1 1
@color _EmissionColor 0 0 0 1
@texture _MainTex
@fragment
vec4 Shade() {
  vec4 surface = texture(_MainTex, v_uv) * v_color * _Color;
  vec3 color = surface.rgb * Lighting(normalize(v_normal)) + _EmissionColor.rgb;
  return vec4(Fogged(color), surface.a);
}
)";

constexpr std::string_view kUnlitCode = R"(
@color _Color 1 1 1 1
@texture _MainTex
@fragment
vec4 Shade() {
  vec4 color = texture(_MainTex, v_uv) * v_color * _Color;
  return vec4(Fogged(color.rgb), color.a);
}
)";

constexpr std::string_view kParticleCode = R"(
@color _TintColor 1 1 1 1
@texture _MainTex
@cull off
@fragment
vec4 Shade() { return texture(_MainTex, v_uv) * v_color * _TintColor * vec4(1.0, 1.0, 1.0, Clearness()); }
)";

constexpr std::string_view kDecalCode = R"(
@color _TintColor 1 1 1 1
@texture _MainTex
@fragment
vec4 Shade() { return texture(_MainTex, ProjectedUv()) * _TintColor * vec4(1.0, 1.0, 1.0, Clearness()); }
)";

constexpr std::string_view kDepthMaskCode = R"(
@nocolor
@cull off
@fragment
vec4 Shade() { return vec4(0.0); }
)";

// Looking up at sight.y = 0.5 gives low = 0.5, and its cube mixes in one eighth of the horizon
// colour. At or below the horizon low is 1, which gives that colour alone. The sun is a wide glow
// plus a disc whose edge lies between 0.9990 and 0.9994.
constexpr std::string_view kSkyCode = R"(
@color _ZenithColor 0.3 0.5 0.8 1
@color _HorizonColor 0.8 0.9 1 1
@cull off
@fragment
vec4 Shade() {
  vec3 sight = -ToEye();
  float low = 1.0 - max(sight.y, 0.0);
  vec3 sky = mix(_ZenithColor.rgb, _HorizonColor.rgb, low * low * low);
  float sunward = max(dot(sight, u_toSun), 0.0);
  return vec4(sky + u_sunColor * (pow(sunward, 24.0) * 0.35 + smoothstep(0.9990, 0.9994, sunward)), 1.0);
}
)";

constexpr std::string_view kCopyCode = R"(
@texture _MainTex
@fragment
vec4 Shade() { return texture(_MainTex, v_uv); }
)";

constexpr std::string_view kPlaceholderCode = R"(
@cull off
@fragment
vec4 Shade() { return vec4(1.0, 0.0, 1.0, 1.0); }
)";

struct Recipe {
  std::string_view name;
  std::string_view settings;
  std::string_view code;
};

// Blended surfaces test depth without writing it, so they do not hide what is drawn after them.
constexpr std::string_view kBlended = "@queue transparent\n@blend alpha\n@depth test";
constexpr std::string_view kAdded = "@queue transparent\n@blend add\n@depth test";

// The depth mask has queue 1000 to come before the opaque draws at 2000, which it is to hide. None
// of the recipes uses @pass: the settings open the only pass and the code continues it.
constexpr Recipe kRecipes[] = {
    {StandardShader::kSprite, kBlended, kSpriteCode},
    {StandardShader::kSpriteGrey, kBlended, kGreySpriteCode},
    {StandardShader::kSpriteAdditive, kAdded, kSpriteCode},
    {StandardShader::kSpriteOverlay, "@queue overlay\n@blend alpha\n@depth off", kSpriteCode},
    {StandardShader::kLit, "", kLitCode},
    {StandardShader::kLitTransparent, kBlended, kLitCode},
    {StandardShader::kUnlit, "", kUnlitCode},
    {StandardShader::kParticle, kBlended, kParticleCode},
    {StandardShader::kParticleAdditive, kAdded, kParticleCode},
    {StandardShader::kDecal, kBlended, kDecalCode},
    {StandardShader::kDecalAdditive, kAdded, kDecalCode},
    {StandardShader::kDepthMask, "@queue 1000", kDepthMaskCode},
    {StandardShader::kSky, "@depth off", kSkyCode},
    {StandardShader::kCopy, "", kCopyCode},
    {StandardShader::kPlaceholder, "", kPlaceholderCode},
};

}  // namespace

std::optional<std::string> StandardShaderText(std::string_view name) {
  for (const Recipe& recipe : kRecipes) {
    // Settings need no line break at their end, since each code text begins with one. The braces
    // of the GLSL are harmless because they are in an argument and not in the format string.
    if (recipe.name == name) return fmt::format("@name {}\n{}{}", name, recipe.settings, recipe.code);
  }
  return std::nullopt;
}

}  // namespace kelm
