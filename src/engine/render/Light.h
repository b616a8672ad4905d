// A sun, which shines along its node's forward axis, or a lamp around its node.
#pragma once

#include <cstdint>

#include "base/Color.h"
#include "engine/render/Roster.h"
#include "engine/scene/Component.h"

namespace kelm {

enum class LightType { Directional, Point };

// A layer is lit by the brightest sun and by the four lamps nearest the camera, of those whose masks hold it.
// While no sun at all is on, a soft light over the camera's shoulder stands in for it.
class Light : public Component {
 public:
  LightType type = LightType::Directional;
  Color color{1, 0.95f, 0.84f};
  float intensity = 0.6f;
  float range = 10;  // of a lamp
  uint32_t cullingMask = ~0u;
  float shadowStrength = 0.85f;  // of a sun; 0 for no shadows

 protected:
  void OnShown() override;
  void OnHidden() override;

 private:
  Roster<Light> m_listing;
};

}  // namespace kelm
