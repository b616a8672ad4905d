// Scrolls the main texture of its renderer, on a material of its own.
#pragma once

#include "base/Color.h"
#include "engine/scene/Component.h"

namespace kelm {

class Material;

class UVAnimation : public Component {
 public:
  bool pauseTimer = false;  // Stops while the game is paused.
  Vec2 uvDefaultTiling{1, 1};
  Vec2 uvDefaultOffset{0, 0};
  Vec2 uvOffsetSpeed{0, 0};
  Color matDefaultColor{1, 1, 1, 1};

 private:
  void OnStarted() override;
  void Update() override;

  Ptr<Material> _mat;
  Vec2 m_offset{0, 0};
};

}  // namespace kelm
