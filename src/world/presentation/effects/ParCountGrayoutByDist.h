// Thins its particle system out with the distance from the camera, and stops it while it is out of view.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class Camera;
class ParticleSystem;

class ParCountGrayoutByDist : public Component {
 public:
  float realDist = 35;  // Up to here the authored rate holds.

 private:
  void OnStarted() override;
  void TimeTick();

  Ref<ParticleSystem> ps;
  Ref<Camera> cam;
  float pre = 0;  // The authored rate.
  bool m_inView = true;
};

}  // namespace kelm
