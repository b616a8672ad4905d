#include "world/presentation/plates/PlayerNameTransform.h"

#include "engine/render/Camera.h"
#include "engine/scene/Registration.h"
#include "world/scene/camera/SceneCameraMgr.h"

namespace kelm {

COMPONENT(PlayerNameTransform, Component, FIELDS(scale, noEffect));

void PlayerNameTransform::LateUpdate() {
  const Ref<Camera> camera = SceneCameraMgr::Inst().camera();
  if (!camera) return;
  Node& label = OwnNode();
  const Node& eye = camera->OwnNode();
  if (!noEffect) {
    // The label grows with its distance, so that it keeps one size on the screen: near as well as far, or it would
    // swell over the view as the camera closes in.
    const float depth = Dot(label.Position() - eye.Position(), eye.Forward());
    const float size = depth > 0 ? scale * depth : 1;
    label.SetLocalScale({size, size, 1});
  }
  label.SetRotation(eye.Rotation());
}

}  // namespace kelm
