// Makes the rim of its node's material pulse.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class Material;

class InnerGlowAni : public Component {
 public:
  float aniSpeed = 3;

 private:
  void OnStarted() override;
  void Update() override;

  Ptr<Material> mat;
  float curTime = 0;
  float preGlow = 0;
};

}  // namespace kelm
