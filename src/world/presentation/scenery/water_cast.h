// Makes water flow and flicker. It changes the shared material, so one of these serves all water of that kind.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class Material;

class water_cast : public Component {
 public:
  float acc = 1;
  float maxintensity = 1;
  float maxspeed = 1;  // In a frame.
  Vec2 flowspeed{0, 0};

 private:
  void OnStarted() override;
  void Update() override;
  void Steer(float intensity);

  Ptr<Material> mat;
  float taget = 0;
  float speed = 0;
  bool increase = false;
};

// Marks a water surface.
class Water : public Component {};

// Holds the water detail of the graphics settings.
class SoftSideWater : public Component {
 public:
  static inline int PerformanceSet_WaterDetailLvl = 1;
};

}  // namespace kelm
