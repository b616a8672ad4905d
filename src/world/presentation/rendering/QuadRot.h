// Tilts its node to lie flat on the ground.
#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace kelm {

class QuadRot : public Component {
 public:
  // Where the ground is probed, from the node.
  float z_front = 0.5f;
  float z_back = -0.5f;
  float x_right = 0.5f;
  float x_left = -0.5f;
  bool auto_calc_size = true;  // Takes them from the node's box collider.

 private:
  void OnStarted() override;
  void LateUpdate() override;
  bool HasMoved() const;
  void Align();

  std::optional<Vec3> m_lastPlace;
  Quat m_lastRotation = kNoRotation;
};

}  // namespace kelm
