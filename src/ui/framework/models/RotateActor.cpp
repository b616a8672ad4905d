/*
 * Turns a model by the sideways distance of a drag. A press on the button subscribes to the input
 * updates and a release ends that; in between, each update compares the touch with the last point.
 */
#include "ui/framework/models/RotateActor.h"

#include "engine/render/Camera.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/controls/InputManager.h"
#include "world/presentation/GameSprite.h"

namespace kelm {

COMPONENT(RotateActor, Component, FIELDS(roateBgBtn, sensitivityX, canRotate), OPTIONAL(rotateTran));

Ref<GameSprite> RotateActor::actor() const { return mActor; }

void RotateActor::set_actor(const Ref<GameSprite>& actor) {
  // Reset also clears mActor, so the new model can only be stored after it.
  Reset();
  mActor = actor;
}

void RotateActor::Reset() {
  // Hiding the window in the middle of a drag may bring no release, and the subscription to the
  // shared input event would outlive it.
  OnRelease();
  rotationX = 0;
  vOrign.reset();
  mActor = nullptr;
}

void RotateActor::OnStarted() {
  roateBgBtn->down += {this, &RotateActor::OnPress};
  roateBgBtn->released += {this, &RotateActor::OnRelease};
}

void RotateActor::OnHidden() { Reset(); }

void RotateActor::OnPress() {
  // The first update after a press then only records its point, so the model doesn't jump by the
  // distance from the previous drag.
  vOrign.reset();
  InputManager::InputUpdated() += {this, &RotateActor::BackgroundOverUpdate};
}

void RotateActor::OnRelease() { InputManager::InputUpdated() -= {this, &RotateActor::BackgroundOverUpdate}; }

void RotateActor::BackgroundOverUpdate() {
  if (canRotate && mActor) Rotate();
}

void RotateActor::Rotate() {
  const Vec3 point = CalculateClickWorldPos();
  if (vOrign) {
    // At sensitivity 1, dragging 30 units to the right takes the angle from 0 to -30.
    rotationX -= sensitivityX * (point.x - vOrign->x);
    const Quat facing = LookRotation(-HeadingDirection(rotationX));
    mActor->ratioRotate = 0;
    mActor->set_rotation(facing);
    if (rotateTran) rotateTran->SetLocalRotation(facing);
  }
  vOrign = point;
}

Vec3 RotateActor::CalculateClickWorldPos() const {
  const Vec3 point = roateBgBtn->GetCamera()->ScreenToWorldPoint({roateBgBtn->Touch().position, 0});
  return {point.x, point.y, roateBgBtn->GetNode()->Position().z};
}

}  // namespace kelm
