// Shakes a camera while the path on this node moves it: the path carries a holder, and the camera shakes inside that.
#pragma once

#include "engine/animation/CameraShake.h"

namespace kelm {

class CameraPathPlayer;

class pathshake : public Component {
 public:
  ShakeKind shaketype = ShakeKind::CameraMatrix;
  float numberOfShakes = 2;
  Vec3 shakeAmount{1};
  Vec3 RotationAmount{1};
  float distance = 0.1f;
  float speed = 50;
  float decay = 0.2f;

 private:
  void OnShown() override;
  void OnHidden() override;

  Ref<CameraPathPlayer> ani;
  Ref<Node> ori_parent;
  Ref<Node> temp_perent;
  Ref<CameraShake> shake;
};

}  // namespace kelm
