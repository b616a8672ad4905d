// Lights each tuft below its node with the spot of the ground's light map that it stands on.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"

namespace kelm {

class Renderer;

class grass_lightmappicker : public Component {
 public:
  struct PresetLightDate {
    Ref<Renderer> ren;
    int Index = 0;
    Vec4 ScaleAndOffset{0};
  };

  // For authors: finds the spots. The game only applies them.
  void Build();

  float RayUpOffset = 0.1f;
  uint32_t Layermask = Layer::Mask(Layer::kGround);
  List<PresetLightDate> AddLightMapDate;

 private:
  void OnCreated() override;
  void Apply() const;
};

}  // namespace kelm
