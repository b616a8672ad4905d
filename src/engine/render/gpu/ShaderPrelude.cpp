/*
 * Holds the GLSL text that surrounds a shader pass and joins it into whole vertex and fragment
 * sources. Both stages start alike: version, defines, the meaning of VARYING, shared declarations,
 * the shader's uniforms; then each adds its own code and main. The defines decide which varyings
 * exist, so both stages of one program need the same defines, or their interfaces would not match.
 * A shader has to supply Shade() for the fragment stage and may supply Displace() for the vertex
 * stage.
 */
#include "engine/render/gpu/ShaderPrelude.h"

#include <fmt/core.h>

#include "engine/render/Mesh.h"

namespace kelm::ShaderPrelude {
namespace {

// GLSL ES wants the version directive before everything else, so the defines can only follow it.
// Fragment shaders have no default float precision, and a uniform that both stages declare must
// have the same precision in each.
constexpr const char* kVersion = "#version 300 es\nprecision highp float;\n";

// VARYING becomes "out" in the vertex stage and "in" in the fragment stage, so one list serves
// both and cannot drift apart.
constexpr const char* kShared = R"(
uniform float u_time;
uniform vec3 u_eye;
uniform vec4 u_screen;  // the target's width, height and their reciprocals
VARYING vec3 v_world;
VARYING vec3 v_normal;
VARYING vec2 v_uv;      // after "_MainTex_ST"
VARYING vec2 v_meshUv;  // as in the mesh
VARYING vec4 v_color;
#ifdef SHADOWS
VARYING vec3 v_shadow;
#endif
#ifdef LIGHTMAP
VARYING vec2 v_lightmapUv;
#endif
#ifdef PROJECTOR
VARYING vec4 v_projected;
#endif
)";

// Without SKINNED the transforms hold one matrix per instance; with it they hold bones, so a
// skinned draw has no place of its own per instance. The weights should add up to 1, as nothing
// here normalizes them. Displace() runs before the outputs are set, so shadow, projector and depth
// all follow the moved surface. Example for a mirroring scale of (-1, 1, 1): the cofactors turn
// the normal (0, 1, 0) into (0, -1, 0), the negative determinant flips the sign, and it ends as
// (0, 1, 0) again.
constexpr const char* kVertexMain = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
layout(location = 3) in vec3 a_normal;
layout(location = 4) in vec2 a_lightmapUv;
layout(location = 5) in vec4 a_bones;
layout(location = 6) in vec4 a_weights;
uniform mat4 u_viewProjection;
uniform mat4 u_toShadowMap;
uniform mat4 u_toProjector;
uniform mat4 u_transforms[MAX_TRANSFORMS];
uniform vec4 u_lightmapScaleOffset;
uniform float u_shadowBias;

// Decals and further materials draw a surface again, and must land on the very same depth.
invariant gl_Position;

void main() {
#ifdef SKINNED
  ivec4 bone = ivec4(a_bones);
  mat4 toWorld = u_transforms[bone.x] * a_weights.x + u_transforms[bone.y] * a_weights.y +
                 u_transforms[bone.z] * a_weights.z + u_transforms[bone.w] * a_weights.w;
#else
  mat4 toWorld = u_transforms[gl_InstanceID];
#endif
  vec3 world = (toWorld * vec4(a_position, 1.0)).xyz;
  // The cofactors keep a normal upright under an uneven scale; mirroring would turn it inwards.
  mat3 axes = mat3(toWorld);
  mat3 cofactors = mat3(cross(axes[1], axes[2]), cross(axes[2], axes[0]), cross(axes[0], axes[1]));
  vec3 normal = cofactors * a_normal * (dot(axes[0], cofactors[0]) < 0.0 ? -1.0 : 1.0);
  normal *= inversesqrt(max(dot(normal, normal), 1e-20));
  Displace(world, normal);
  v_world = world;
  v_normal = normal;
  v_uv = a_uv * _MainTex_ST.xy + _MainTex_ST.zw;
  v_meshUv = a_uv;
  v_color = a_color;
#ifdef SHADOWS
  v_shadow = (u_toShadowMap * vec4(world + normal * u_shadowBias, 1.0)).xyz * 0.5 + 0.5;
#endif
#ifdef LIGHTMAP
  v_lightmapUv = a_lightmapUv * u_lightmapScaleOffset.xy + u_lightmapScaleOffset.zw;
#endif
#ifdef PROJECTOR
  v_projected = u_toProjector * vec4(world, 1.0);
#endif
  gl_Position = u_viewProjection * vec4(world, 1.0);
}
)";

// The vertex main calls Displace() unconditionally, so a pass without vertex code still needs a
// body for it.
constexpr const char* kNoDisplacement = "void Displace(inout vec3 world, inout vec3 normal) {}\n";

// EyeDepth with near 1 and far 100 gives 1 for depth 0, about 1.98 for 0.5 and 100 for 1. Sunlit
// averages four samples and fades out towards a circle of radius 0.5 in the shadow map; past that,
// or beyond its far end, a surface counts as lit. A lamp at half its range gives a quarter of its
// colour, as the falloff is squared. Over a lightmap the sun's shadow only dims to 0.6, since the
// baked light stays.
constexpr const char* kFragmentHelpers = R"(
uniform vec3 u_toSun;
uniform vec3 u_sunColor;
uniform vec3 u_skyLight;
uniform vec3 u_groundLight;
uniform vec3 u_fogColor;
uniform vec4 u_fog;         // linear start and 1 / range, exponential density, squared exponential density
uniform vec3 u_depthRange;  // near, far, and 1 for an orthographic camera
uniform vec4 _MainTex_TexelSize;  // in a blit: 1 / width, 1 / height, width, height of the source

float Luminance(vec3 color) { return dot(color, vec3(0.299, 0.587, 0.114)); }
vec2 ScreenUv() { return gl_FragCoord.xy * u_screen.zw; }
vec3 ToEye() { return normalize(u_eye - v_world); }

// The distance in front of the camera that a depth sample, as from "_CameraDepthTexture", stands for.
float EyeDepth(float depth) {
  float near = u_depthRange.x;
  float far = u_depthRange.y;
  return u_depthRange.z > 0.5 ? mix(near, far, depth) : near * far / mix(far, near, depth);
}

#ifdef SHADOWS
uniform highp sampler2DShadow u_shadowMap;
uniform vec2 u_shadow;  // strength, and the size of a texel

float Sunlit() {
  vec3 right = vec3(0.75, 0.3, 0.0) * u_shadow.y;
  vec3 up = vec3(-0.3, 0.75, 0.0) * u_shadow.y;
  float lit = texture(u_shadowMap, v_shadow + right) + texture(u_shadowMap, v_shadow - right) +
              texture(u_shadowMap, v_shadow + up) + texture(u_shadowMap, v_shadow - up);
  float inside = clamp((0.5 - length(v_shadow.xy - 0.5)) * 12.0, 0.0, 1.0) * step(v_shadow.z, 1.0);
  return mix(1.0, lit * 0.25, inside * u_shadow.x);
}
#else
float Sunlit() { return 1.0; }
#endif

#ifdef POINT_LIGHTS
uniform vec4 u_lampPlace0, u_lampPlace1, u_lampPlace2, u_lampPlace3;  // position and 1 / range
uniform vec3 u_lampColor0, u_lampColor1, u_lampColor2, u_lampColor3;

vec3 Lamp(vec4 place, vec3 color, vec3 normal) {
  vec3 toLamp = place.xyz - v_world;
  float away = max(length(toLamp), 1e-4);
  float reach = max(1.0 - away * place.w, 0.0);
  return color * reach * reach * max(dot(normal, toLamp / away), 0.0);
}
#endif

#ifdef LIGHTMAP
uniform sampler2D u_lightmap;
#endif

// All the light that falls on the surface. The sun wraps a little around it, which keeps low-poly shapes soft.
vec3 Lighting(vec3 normal) {
#ifdef LIGHTMAP
  vec3 light = texture(u_lightmap, v_lightmapUv).rgb * 2.0 * mix(0.6, 1.0, Sunlit());
#else
  float facing = max((dot(normal, u_toSun) + 0.15) / 1.15, 0.0);
  vec3 light = mix(u_groundLight, u_skyLight, normal.y * 0.5 + 0.5) + u_sunColor * facing * Sunlit();
#endif
#ifdef POINT_LIGHTS
  light += Lamp(u_lampPlace0, u_lampColor0, normal) + Lamp(u_lampPlace1, u_lampColor1, normal) +
           Lamp(u_lampPlace2, u_lampColor2, normal) + Lamp(u_lampPlace3, u_lampColor3, normal);
#endif
  return light;
}

// How much of the surface shows through the fog.
float Clearness() {
  float away = distance(v_world, u_eye);
  float squared = away * u_fog.w;
  return (1.0 - clamp((away - u_fog.x) * u_fog.y, 0.0, 1.0)) * exp(-away * u_fog.z - squared * squared);
}

vec3 Fogged(vec3 color) { return mix(u_fogColor, color, Clearness()); }

// Where the surface lies in a projector's picture, or the mesh's own uv without one. Discards what is outside.
vec2 ProjectedUv() {
#ifdef PROJECTOR
  if (any(greaterThan(abs(v_projected.xyz), vec3(v_projected.w)))) discard;
  return v_projected.xy / v_projected.w * 0.5 + 0.5;
#else
  return v_meshUv;
#endif
}
)";

// Goes last, because GLSL needs Shade() declared before the call. It must return a vec4.
constexpr const char* kFragmentMain = R"(
out vec4 o_color;
void main() { o_color = Shade(); }
)";

}  // namespace

// MAX_TRANSFORMS is set for every variant, as the one array serves bones and instances alike;
// DrawList ends a run of instances at the same number. Example: features 9 is kSkinned | kLightmap
// and adds SKINNED and LIGHTMAP.
std::string FeatureDefines(uint32_t features) {
  std::string defines = fmt::format("#define MAX_TRANSFORMS {}\n", Mesh::kMaxBones);
  if (features & ShaderFeature::kSkinned) defines += "#define SKINNED\n";
  if (features & ShaderFeature::kShadows) defines += "#define SHADOWS\n";
  if (features & ShaderFeature::kPointLights) defines += "#define POINT_LIGHTS\n";
  if (features & ShaderFeature::kLightmap) defines += "#define LIGHTMAP\n";
  if (features & ShaderFeature::kProjector) defines += "#define PROJECTOR\n";
  return defines;
}

std::string VertexStage(const ShaderSource& source, const ShaderPass& pass, const std::string& defines) {
  const std::string displacement = pass.vertex.empty() ? kNoDisplacement : pass.vertex;
  // The defines precede the shared text, whose #ifdefs read them. Being a std::string, they also
  // turn the first + into joining text. The shader's common code is left out, so Displace() cannot
  // call it.
  return kVersion + defines + "#define VARYING out\n" + kShared + source.uniforms + displacement + kVertexMain;
}

// The order follows what may use what: common code can call the helpers, and the pass can call
// both.
std::string FragmentStage(const ShaderSource& source, const ShaderPass& pass, const std::string& defines) {
  return kVersion + defines + "#define VARYING in\n" + kShared + source.uniforms + kFragmentHelpers + source.common +
         pass.fragment + kFragmentMain;
}

}  // namespace kelm::ShaderPrelude
