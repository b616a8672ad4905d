// Moves a camera, without turning it, so that two nodes stay in view.
#pragma once

#include "base/Geometry.h"
#include "engine/scene/Component.h"

namespace kelm {

class Camera;

class ViewPoints : public Component {
 public:
  static void lookpoints(const Ref<Camera>& camera, const List<Vec3>& points, float nearest = 2);

  Ref<Node> first;
  Ref<Node> second;
  Ref<Camera> cam;
  float nearest = 2;

 private:
  void LateUpdate() override;
};

}  // namespace kelm
