/*
 * Copies the scene camera's rotation to its node each frame; without a camera the node keeps its
 * last rotation.
 */
#include "features/guides/plots/TrackCamera.h"

#include "engine/render/Camera.h"
#include "engine/scene/Registration.h"
#include "world/scene/camera/SceneCameraMgr.h"

namespace kelm {

COMPONENT(TrackCamera, Component);

void TrackCamera::Update() {
  if (const Ref<Camera> camera = SceneCameraMgr::Inst().camera()) GetNode()->SetRotation(camera->GetNode()->Rotation());
}

}  // namespace kelm
