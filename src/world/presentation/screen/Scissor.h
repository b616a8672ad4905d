// Cuts the picture of its camera to a rectangle, where a viewport alone would squeeze it.
#pragma once

#include "base/Geometry.h"
#include "engine/scene/Component.h"

namespace kelm {

class Camera;

class Scissor : public Component {
 public:
  static void SetScissorRect(const Ref<Camera>& camera, Rect rect);

  Rect scissorRect{0, 0, 1, 1};

 private:
  void OnCreated() override;
  void Cut();

  Ref<Camera> tcam;
};

}  // namespace kelm
