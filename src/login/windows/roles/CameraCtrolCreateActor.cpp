#include "login/windows/roles/CameraCtrolCreateActor.h"

#include "core/motion/Transitions.h"
#include "core/time/GameTimer.h"
#include "engine/render/Camera.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "login/windows/roles/CreateRoleCamera.h"
#include "ui/framework/models/RotateActor.h"
#include "world/actors/Actor.h"
#include "world/actors/Property.h"
#include "world/scene/camera/SceneCameraMgr.h"

namespace kelm {
namespace {

constexpr float kStep = 0.01f;

// The camera's height in the close-up, by profession from 1.
struct LookingHeight {
  float male;
  float female;
};
constexpr LookingHeight kLookingHeights[] = {
    {1.3f, 1.2f}, {1.35f, 1.2f}, {1.45f, 1.35f}, {1.4f, 1.4f}, {1.145f, 1.145f}};
constexpr float kUsualLookingHeight = 1.35f;
constexpr uint32_t kMale = 1;

Ref<Node> CameraNode() {
  const Ref<Camera> camera = SceneCameraMgr::Inst().camera();
  return camera ? camera->GetNode() : nullptr;
}

Ref<CameraCtrolCreateActor> g_instance;

}  // namespace

COMPONENT(CameraCtrolCreateActor, Component,
          FIELDS(m_nextBtn, m_returnBtn, m_actor, rotationOffset_camera, initRotation_actor, wantRotation_actor,
                 lookingPosOffset, m_useBezier, m_bezierEffect, middlePosOffset, moveTime));

void CameraCtrolCreateActor::OnCreated() {
  g_instance = this;
  m_nextBtn->clicked += {this, &CameraCtrolCreateActor::OnNextBtn};
  m_returnBtn->clicked += {this, &CameraCtrolCreateActor::OnReturnBtn};
}

void CameraCtrolCreateActor::OnShown() { NextBtnShowingControl(true); }

void CameraCtrolCreateActor::OnHidden() {
  GameTimer::Inst().FreeTimer(timer);
  GameTimer::Inst().FreeTimer(timeUniter);
}

void CameraCtrolCreateActor::NextButtonCheck(bool hide) {
  if (g_instance) g_instance->NextBtnShowingControl(hide);
}

bool CameraCtrolCreateActor::HoldsNextBack() { return g_instance && g_instance->m_waiting; }

void CameraCtrolCreateActor::NextBtnShowingControl(bool hide) {
  GameTimer::Inst().FreeTimer(timer);
  m_nextBtn->SetActive(true);
  SetWaiting(hide);
  if (!hide) return;

  // A new figure is coming, perhaps before another camera, which the last move must not take along.
  GameTimer::Inst().FreeTimer(timeUniter);
  m_pathKnown = false;
  // Asked from the first step: a fixed wait would keep Next grey for seconds after a short entrance has ended.
  timer = GameTimer::Inst().CreateTimer({this, &CameraCtrolCreateActor::CheckShowing}, 0, kStep);
}

Ref<Actor> CameraCtrolCreateActor::Figure() const { return As<Actor>(m_actor->actor()); }

// On a figure's bone, the camera is at its parent's origin.
bool CameraCtrolCreateActor::IsCameraFree() const {
  const Ref<Node> camera = CameraNode();
  return camera && camera->LocalPosition() != kZero && !CreateRoleCamera::get()->needtween;
}

// With no figure there is nothing to wait for, and the player must still be able to go on. The figure may be turned
// once its entrance is over and the camera is home, which is when the close-up may start.
void CameraCtrolCreateActor::CheckShowing() {
  const Ref<Actor> figure = Figure();
  const bool ready = !figure || (!figure->isLoading() && m_actor->canRotate && IsCameraFree());
  if (!ready || !m_waiting) return;
  GameTimer::Inst().FreeTimer(timer);
  SetWaiting(false);
  // The tap that came too early is taken now, as if it came this moment.
  if (std::exchange(m_nextTapped, false)) m_nextBtn->Click();
}

// The button keeps its look while it waits: a tap then is kept and taken once the camera is free, so a grey Next after
// every choice would only say that it does not work when it does.
void CameraCtrolCreateActor::SetWaiting(bool waiting) {
  m_waiting = waiting;
  if (waiting) m_nextTapped = false;
}

void CameraCtrolCreateActor::AnimationInfoLog() {
  const Ref<Node> camera = CameraNode();
  oldRotation_camera = camera->LocalEuler();
  srcPos = camera->LocalPosition();
  dstPos = CreateRoleCamera::get()->GetRoleStand() +
           Vec3(lookingPosOffset.x, GetLookingPositionOffsetY(), lookingPosOffset.z);
  curTime = 0;
  m_pathKnown = true;
}

float CameraCtrolCreateActor::GetLookingPositionOffsetY() const {
  const Ref<Actor> figure = Figure();
  if (!figure) return kUsualLookingHeight;
  const uint32_t row = figure->GetProperty()->prof() - 1;
  if (row >= std::size(kLookingHeights)) return kUsualLookingHeight;
  return figure->GetProperty()->sex() == kMale ? kLookingHeights[row].male : kLookingHeights[row].female;
}

void CameraCtrolCreateActor::OnNextBtn() {
  if (m_waiting) {
    m_nextTapped = true;
    return;
  }
  GameTimer::Inst().FreeTimer(timer);
  if (!m_pathKnown && IsCameraFree()) AnimationInfoLog();
  StartMove(enumBaizerEffect::ZoomIn);
}

void CameraCtrolCreateActor::OnReturnBtn() { StartMove(enumBaizerEffect::ZoomOut); }

void CameraCtrolCreateActor::StartMove(enumBaizerEffect direction) {
  GameTimer::Inst().FreeTimer(timeUniter);
  if (!m_pathKnown || !Figure()) return;
  moveType = direction;
  curTime = std::max(0.0f, std::min(curTime, moveTime));
  oldRotation_actor = Figure()->GetTransform()->LocalRotation();
  timeUniter = GameTimer::Inst().CreateTimer({this, &CameraCtrolCreateActor::MoveMoment}, 0, kStep);
}

void CameraCtrolCreateActor::MoveMoment() {
  if (curTime < 0 || curTime > moveTime || !Figure() || !IsCameraFree()) {
    GameTimer::Inst().FreeTimer(timeUniter);
    return;
  }
  const float ratio = Transitions::cubic_easeInOut(curTime / moveTime, 0, 1, 1);
  CameraNode()->SetLocalEuler(oldRotation_camera - rotationOffset_camera * ratio);
  CameraNode()->SetLocalPosition(PlaceAt(ratio));

  const Ref<Actor> figure = Figure();
  if (moveType == enumBaizerEffect::ZoomIn) {
    figure->SetRotationNow(Lerp(oldRotation_actor, FromEuler(wantRotation_actor), ratio));
    curTime += kStep;
  } else {
    figure->SetRotationNow(Lerp(FromEuler(initRotation_actor), oldRotation_actor, ratio));
    curTime -= kStep;
  }
}

Vec3 CameraCtrolCreateActor::PlaceAt(float ratio) const {
  const bool curves = m_useBezier && (m_bezierEffect == enumBaizerEffect::All || m_bezierEffect == moveType);
  if (!curves) return Lerp(srcPos, dstPos, ratio);
  const Vec3 midPos = srcPos + middlePosOffset;
  return CalculateBezierPoint(ratio, srcPos, midPos, midPos, dstPos);
}

Vec3 CameraCtrolCreateActor::CalculateBezierPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3) {
  const float u = 1 - t;
  return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

}  // namespace kelm
