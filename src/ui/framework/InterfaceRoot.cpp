/*
 * Builds the persistent node that carries the interface's camera and the input mask. The camera
 * reference doubles as the sign that this has been done: Create returns at once while it is set,
 * and GetCamera calls Create first, so callers need no fixed order.
 */
#include "ui/framework/InterfaceRoot.h"

#include "engine/physics/BoxCollider.h"
#include "engine/toolkit/InterfaceCamera.h"
#include "engine/toolkit/controls/Button.h"
#include "ui/framework/screen/FullScreen.h"
#include "ui/framework/windows/UIMask.h"

namespace kelm {
namespace {

Ref<Camera> interfaceCamera;

void AddMask(const Ref<Node>& root) {
  const Ref<Node> mask = Node::Create("UIMask", root);
  mask->SetLocalZ(InterfaceDepth::kMask);
  mask->AddComponent<BoxCollider>();
  mask->AddComponent<Button>();
  mask->AddComponent<FullScreen>();
  mask->AddComponent<UIMask>();
}

}  // namespace

void InterfaceRoot::Create() {
  if (interfaceCamera) return;
  const Ref<Node> root = Node::Create("Interface");
  root->SetLayer(Layer::kUI);
  root->KeepAcrossScenes();
  interfaceCamera = Node::Create("UICamera", root)->AddComponent<InterfaceCamera>();
  AddMask(root);
}

Ref<Camera> InterfaceRoot::GetCamera() {
  Create();
  return interfaceCamera;
}

}  // namespace kelm
