// The light, shadows and fog that one camera sees, as shader values for each layer.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/render/Viewpoint.h"
#include "engine/render/pipeline/Painter.h"
#include "engine/scene/Layer.h"

namespace kelm {

class Light;

class SceneLighting {
 public:
  SceneLighting(const Camera& camera, const Viewpoint& viewpoint);

  // Draws the shadow map, if anything in `seen` would show it. Leaves another target current.
  void CastShadows(const DrawList& seen);
  // A brush that lights what is on `layer`.
  Brush For(int layer, bool receivesShadows);

 private:
  struct LayerLight {
    ShaderValues values;
    const Light* sun = nullptr;
    bool hasLamps = false;
  };

  LayerLight LightOn(int layer) const;
  void AddSun(ShaderValues& values, const Light* sun) const;
  void AddAir(ShaderValues& values) const;
  Viewpoint SunViewpoint(float radius) const;

  const Camera& m_camera;
  const Viewpoint& m_viewpoint;
  std::vector<const Light*> m_suns;   // brightest first
  std::vector<const Light*> m_lamps;  // nearest first
  std::array<std::optional<LayerLight>, Layer::kCount> m_layers;
  ShaderValues m_shadowValues;
  std::optional<Mat4> m_toShadowMap;
};

}  // namespace kelm
