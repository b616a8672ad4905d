// The streak behind a blade: a trail that the effect settings may switch off.
#pragma once

#include "engine/render/effects/TrailRenderer.h"

namespace kelm {

class WeaponTrail : public TrailRenderer {
 protected:
  void AddQuads(const Camera& camera, std::vector<Vertex>& corners) const override;
};

}  // namespace kelm
