// Keeps the particles and trails below it in step with its node's scale as that changes.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class ParticleScalerRT : public Component {
 public:
  void ScaleModularSystems(float factor);
  void ScaleTrailRenderers(float factor);

 private:
  void OnCreated() override;
  void Update() override;

  float prevScale = 1;
};

}  // namespace kelm
