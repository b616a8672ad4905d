/*
 * Puts a holder between the camera and its parent when shown, hands the holder to the path player
 * and starts the shake on the camera. Hiding undoes this, and does nothing if no shake was begun.
 */
#include "world/presentation/scenery/pathshake.h"

#include "base/Checked.h"
#include "engine/animation/CameraPathPlayer.h"
#include "engine/scene/Registration.h"

namespace kelm {

COMPONENT(pathshake, Component, FIELDS(shaketype, numberOfShakes, shakeAmount, RotationAmount, distance, speed, decay));

void pathshake::OnShown() {
  ani = GetComponent<CameraPathPlayer>();
  if (!ani || !ani->animatedObject) return;
  const Ref<Node> cam = ani->animatedObject;
  ori_parent = cam->Parent();
  temp_perent = Node::Create("Shaken camera");
  // The holder starts in the camera's own pose, so the change of parent causes no jump.
  temp_perent->SetLocal(cam->Position(), cam->Rotation(), kOne);
  cam->SetParent(temp_perent, Keep::World);
  ani->animatedObject = temp_perent;
  shake = cam->GetOrAddComponent<CameraShake>();
  shake->Shake({.kind = shaketype,
                .count = TruncateToInt(numberOfShakes),
                .amount = shakeAmount,
                .rotationAmount = RotationAmount,
                .distance = distance,
                .speed = speed,
                .decay = decay,
                .interfaceFactor = 1});
}

void pathshake::OnHidden() {
  if (!shake) return;
  const Ref<Node> cam = shake->GetNode();
  // Clearing the field first lets a second call return early.
  std::exchange(shake, nullptr)->Cancel();
  // The camera must leave the holder before the holder is destroyed, or it would go with it.
  cam->SetParent(ori_parent, Keep::World);
  if (ani) ani->animatedObject = cam;
  if (temp_perent) temp_perent->Destroy();
}

}  // namespace kelm
