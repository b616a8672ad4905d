// A glare around its node that keeps its size on the screen, however far away it is.
#pragma once

#include "engine/render/effects/EffectRenderer.h"

namespace kelm {

class LensFlare : public EffectRenderer {
 public:
  LensFlare();
  Bounds WorldBounds() const override;

  float brightness = 1;
  float size = 0.3f;  // at full brightness, as a part of the view's height
  Color color;

 protected:
  void AddQuads(const Camera& camera, std::vector<Vertex>& corners) const override;
};

}  // namespace kelm
