// The one particle system that is left of a merged group. It copies each new particle to the places of the others.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class ParticleSystem;

class PSBatchSoruce : public Component {
 public:
  void Reset();

  List<Vec3> batchTarget;  // The others' places, from this one.

 private:
  void Init();
  void LateUpdate() override;

  Ref<ParticleSystem> m_System;
};

}  // namespace kelm
