// Marks the camera rig of a login scene. Scenes name it with its limits, but the camera is not turned by the pointer.
#include "engine/scene/Registration.h"
#include "engine/scene/Scene.h"

namespace kelm {

class LoginMouseLook : public Component {
 public:
  float sensitivityX = 15;
  float minimumX = -15;
  float maximumX = 15;
  float rotationX = 0;
  Ref<Node> target;
  Ref<Node> cameraTransform;

 private:
  void OnStarted() override;
};

COMPONENT(LoginMouseLook, Component, FIELDS(sensitivityX, minimumX, maximumX, rotationX),
          OPTIONAL(target, cameraTransform));

void LoginMouseLook::OnStarted() {
  if (!cameraTransform) cameraTransform = Scene::FindNode("Camera");
}

}  // namespace kelm
