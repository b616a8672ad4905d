/*
 * Gathers the lights for one camera, draws the shadow map of the brightest sun and hands out
 * brushes that carry sun, lamps, sky light and fog for a layer. CastShadows has to come before the
 * first call of For, because a layer's values are built once, from a copy of the shadow values,
 * and then kept. The brushes point into this object, so it must outlive them, just as the camera
 * and viewpoint must outlive it.
 */
#include "engine/render/pipeline/SceneLighting.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/render/gpu/ShaderPrelude.h"
#include "engine/scene/Node.h"

namespace kelm {
namespace {

constexpr int kShadowMapSize = 2048;
// How far towards the sun, beyond the shadowed area, something may stand and still cast into it.
constexpr float kCasterReach = 80;
// Surfaces look up their shadow this many texels away from themselves, so that they do not shade themselves.
constexpr float kShadowBiasTexels = 2.2f;

constexpr Color kStandInSunColor{0.56f, 0.53f, 0.47f};
const Vec3 kStandInSunDirection = Normalized(Vec3(-0.4f, 0.65f, -0.65f));  // in the camera's space

const ShaderName kToSun = "u_toSun";
const ShaderName kSunColor = "u_sunColor";
const ShaderName kSkyLight = "u_skyLight";
const ShaderName kGroundLight = "u_groundLight";
const ShaderName kFog = "u_fog";
const ShaderName kFogColor = "u_fogColor";
const ShaderName kShadowMap = "u_shadowMap";
const ShaderName kShadow = "u_shadow";
const ShaderName kShadowBias = "u_shadowBias";
const std::array<ShaderName, 4> kLampPlaces{"u_lampPlace0", "u_lampPlace1", "u_lampPlace2", "u_lampPlace3"};
const std::array<ShaderName, 4> kLampColors{"u_lampColor0", "u_lampColor1", "u_lampColor2", "u_lampColor3"};

// The shift binds tighter than the mask: a culling mask of binary 0110 reaches layers 1 and 2 but
// not 0.
bool Reaches(const Light& light, int layer) { return light.cullingMask >> layer & 1; }

// A mode fills only its own components, and all zeros stand for no fog. Linear fog from 10 to 60
// gives (10, 0.02, 0, 0). The floor of 0.001 keeps the division finite when the end does not lie
// beyond the start.
Vec4 FogTerms(const EnvironmentSettings& air) {
  switch (air.fogMode) {
    case FogMode::Linear:
      return {air.fogStart, 1 / std::max(air.fogEnd - air.fogStart, 0.001f), 0, 0};
    case FogMode::Exponential:
      return {0, 0, air.fogDensity, 0};
    case FogMode::ExponentialSquared:
      return {0, 0, 0, air.fogDensity};
  }
  return Vec4(0);
}

// One map is shared by all cameras and cleared by the next cast, so what one camera shadows must
// be drawn before another camera casts.
const Ptr<RenderTarget>& ShadowMap() {
  static const Ptr<RenderTarget> map =
      New<RenderTarget>(kShadowMapSize, kShadowMapSize, RenderTarget::Options{.format = TextureFormat::Shadow});
  return map;
}

}  // namespace

SceneLighting::SceneLighting(const Camera& camera, const Viewpoint& viewpoint)
    : m_camera(camera), m_viewpoint(viewpoint) {
  for (const Light* light : Roster<Light>::All()) {
    (light->type == LightType::Directional ? m_suns : m_lamps).push_back(light);
  }
  // Negated so that the brightest comes first. Equal suns are ordered by instance id, as the sort
  // is not stable and the leading sun could otherwise change between frames.
  std::ranges::sort(m_suns, {}, [](const Light* sun) { return std::pair(-sun->intensity, sun->InstanceId()); });
  std::ranges::sort(m_lamps, {}, [&](const Light* lamp) { return viewpoint.DistanceTo(lamp->OwnNode().Position()); });
}

void SceneLighting::CastShadows(const DrawList& seen) {
  // An early return leaves m_toShadowMap empty, and For then gives out brushes without shadows.
  if (!Graphics::Quality().shadows || m_viewpoint.orthographic || seen.Solid().empty()) return;
  const float radius = Environment::Current().shadowDistance / 2;
  // Only the brightest sun casts. The radius test is written so that NaN fails it too.
  if (m_suns.empty() || m_suns.front()->shadowStrength <= 0 || !(radius > 0)) return;

  const Viewpoint fromSun = SunViewpoint(radius);
  const DrawList casters(fromSun, m_camera, DrawList::Content::ShadowCasters);
  if (casters.Solid().empty()) return;
  Painter::DrawDepth(casters, *ShadowMap(), fromSun);

  m_toShadowMap = fromSun.viewProjection;
  m_shadowValues.SetTexture(kShadowMap, ShadowMap());
  m_shadowValues.SetVector(kShadow, {m_suns.front()->shadowStrength, 1.0f / kShadowMapSize, 0, 0});
  // A texel covers 2 * radius / 2048 world units. A shadow distance of 80 makes the radius 40, the
  // texel about 0.039 and the bias about 0.086.
  m_shadowValues.SetFloat(kShadowBias, kShadowBiasTexels * 2 * radius / kShadowMapSize);
}

Brush SceneLighting::For(int layer, bool receivesShadows) {
  // The layer is used as an index without a check, so it must lie below Layer::kCount.
  std::optional<LayerLight>& light = m_layers[layer];
  if (!light) light = LightOn(layer);
  Brush brush{.scene = &light->values};
  if (light->hasLamps) brush.features |= ShaderFeature::kPointLights;
  // The map belongs to the first sun, so a layer lit by another one goes without. A map exists
  // only if there is a sun, which makes front() valid once the test before it has passed.
  if (receivesShadows && m_toShadowMap && light->sun == m_suns.front()) {
    brush.features |= ShaderFeature::kShadows;
    brush.toShadowMap = *m_toShadowMap;
  }
  return brush;
}

SceneLighting::LayerLight SceneLighting::LightOn(int layer) const {
  LayerLight light{.values = m_shadowValues};
  // The suns are sorted, so the first that reaches the layer is its brightest.
  const auto sun = std::ranges::find_if(m_suns, [&](const Light* each) { return Reaches(*each, layer); });
  light.sun = sun == m_suns.end() ? nullptr : *sun;
  AddSun(light.values, light.sun);
  AddAir(light.values);

  size_t slot = 0;
  for (const Light* lamp : m_lamps) {
    // The nearest four lamps that reach the layer get the slots. A lamp without range is passed
    // over before it takes one, as its reciprocal below would not be finite.
    if (slot == kLampPlaces.size() || !Reaches(*lamp, layer) || !(lamp->range > 0)) continue;
    light.values.SetVector(kLampPlaces[slot], Vec4(lamp->OwnNode().Position(), 1 / lamp->range));
    light.values.SetColor(kLampColors[slot], lamp->color * lamp->intensity);
    ++slot;
  }
  light.hasLamps = slot > 0;
  return light;
}

void SceneLighting::AddSun(ShaderValues& values, const Light* sun) const {
  if (sun) {
    values.SetVector(kToSun, Vec4(sun->OwnNode().Rotation() * kBack, 0));
    values.SetColor(kSunColor, sun->color * sun->intensity);
  } else if (m_suns.empty()) {
    values.SetVector(kToSun, Vec4(m_camera.OwnNode().Rotation() * kStandInSunDirection, 0));
    values.SetColor(kSunColor, kStandInSunColor);
  }
}

void SceneLighting::AddAir(ShaderValues& values) const {
  const EnvironmentSettings& air = Environment::Current();
  values.SetColor(kSkyLight, air.skyLight);
  values.SetColor(kGroundLight, air.groundLight);
  values.SetColor(kFogColor, air.fogColor);
  values.SetVector(kFog, air.fog && !m_viewpoint.orthographic ? FogTerms(air) : Vec4(0));
}

// Covers a ball in front of the camera. It moves in whole texels, which keeps the edges of shadows from crawling.
Viewpoint SceneLighting::SunViewpoint(float radius) const {
  constexpr float kAhead = 0.75f;
  const Light& sun = *m_suns.front();
  const Quat rotation = sun.OwnNode().Rotation();
  const float texel = 2 * radius / kShadowMapSize;
  // The centre lies 0.75 radius ahead of the eye, expressed in the sun's axes because the texel
  // grid follows those. With a radius of 40 the ball spans from 10 behind the eye to 70 ahead.
  const Vec3 centre = Inverse(rotation) * (m_viewpoint.eye + m_viewpoint.forward * radius * kAhead);
  // With a texel of 0.5, a coordinate of 3.3 snaps to 3.5.
  const Vec3 position = rotation * (glm::round(centre / texel) * texel);
  // The position is the ball's centre, so the near plane is negative to take in casters on the
  // sun's side: a radius of 40 gives depths from -120 to 80.
  const Lens lens{
      .orthographic = true, .orthographicSize = radius, .nearClip = -radius - kCasterReach, .farClip = 2 * radius};
  // Only layers that the camera sees and the sun lights can cast.
  return {Viewpoint::ViewFrom(position, rotation), lens.Projection(), Rect{0, 0, kShadowMapSize, kShadowMapSize},
          m_viewpoint.layers & sun.cullingMask};
}

}  // namespace kelm
