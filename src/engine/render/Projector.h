// Throws its material along its node's forward axis onto the solid surfaces in the way: rings and ranges on the ground.
#pragma once

#include <cstdint>

#include "base/Ptr.h"
#include "engine/render/Material.h"
#include "engine/render/Roster.h"
#include "engine/render/Viewpoint.h"
#include "engine/scene/Component.h"

namespace kelm {

// It shows in the cameras that draw its node's layer. The material's shader reads ProjectedUv(), as "Decal" does.
class Projector : public Component {
 public:
  Viewpoint Beam() const;

  Ptr<Material> material;
  bool orthographic = true;
  float orthographicSize = 1;  // half the length along the node's up axis
  float aspectRatio = 1;       // width over length
  float fieldOfView = 60;
  float nearClip = 0.1f;
  float farClip = 100;
  uint32_t ignoreLayers = 0;

 protected:
  void OnShown() override;
  void OnHidden() override;

 private:
  Roster<Projector> m_listing;
};

}  // namespace kelm
