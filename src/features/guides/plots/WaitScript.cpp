/*
 * Runs timed actions off one countdown. Each showing sets restTime from waitTime and calls onInit,
 * and each frame's Update calls onUpdate. The derived actions call the base onUpdate and branch on
 * its result: still waiting, ended in this frame, or not waiting. The animation and path actions
 * switch the animator on the ended frame and do their running work on the frames after it.
 */
#include "features/guides/plots/WaitScript.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Registration.h"
#include "world/scene/navigation/MapMgr.h"

namespace kelm {

COMPONENT(WaitScript, Component, OPTIONAL(desc, waitTime));
COMPONENT(AnimatorAction, WaitScript, OPTIONAL(nextState, endState, animatorData));
COMPONENT(PlayerMove, WaitScript, OPTIONAL(m_path, speed, player, standMap, moveState, idleState));
COMPONENT(TransformReplace, WaitScript, OPTIONAL(start, end, autoInit));

namespace {

constexpr std::string_view kToState = "ToState";
constexpr float kShortest = 0.01f;
constexpr float kGroundAbove = 3;
constexpr float kGroundBelow = 8;

}  // namespace

void WaitScript::OnShown() {
  restTime = waitTime;
  onInit();
}

void WaitScript::Update() { onUpdate(); }

void WaitScript::onInit() {}

int WaitScript::onUpdate() {
  // Only the frame that takes restTime below zero returns kWaitEnded. With waitTime 0.05 and
  // frames of 0.02 s, restTime goes 0.03, 0.01, -0.01: two frames wait, the third ends, and later
  // ones return kNotWaiting.
  if (restTime <= 0) return kNotWaiting;
  restTime -= Clock::DeltaTime();
  return restTime >= 0 ? kWaiting : kWaitEnded;
}

void AnimatorAction::onInit() {
  WaitScript::onInit();
  fstate = kToState;
}

int AnimatorAction::onUpdate() {
  const Ref<Animator> animator = animatorData ? animatorData : GetNode()->GetComponent<Animator>();
  if (!animator) return kWaitEnded;
  const int waited = WaitScript::onUpdate();
  if (waited == kWaiting) return kWaiting;
  if (waited == kWaitEnded) {
    animator->SetInteger(kToState, static_cast<int>(nextState));
    return kWaitEnded;
  }
  // A transition is left to finish before the clip's time is read, and once endState is set there
  // is nothing more to do.
  if (animator->IsInTransition(0) || animator->GetInteger(kToState) == static_cast<int>(endState)) return kNotWaiting;
  if (animator->CurrentState(0).normalizedTime >= 1) animator->SetInteger(kToState, static_cast<int>(endState));
  return kNotWaiting;
}

void PlayerMove::onInit() {
  WaitScript::onInit();
  fstate = kToState;
  if (m_path.IsEmpty()) return;
  m_pppath.ReInitialize(m_path.Count(), m_path);
  if (m_pppath.GetTotalPathLength() < kShortest) return;
  m_pathIndex = -1;
  m_dis = 0;
}

int PlayerMove::onUpdate() {
  const Ref<Animator> animator = player ? player : GetNode()->GetComponent<Animator>();
  // A negative m_dis means that no walk is under way, as before a usable path is set or after its
  // end. The countdown does not run then either.
  if (!animator || m_dis < 0 || m_path.IsEmpty() || m_pppath.GetTotalPathLength() < kShortest) return kWaiting;
  const int waited = WaitScript::onUpdate();
  if (waited == kWaiting) return kWaiting;
  if (waited == kWaitEnded) {
    animator->SetInteger(kToState, static_cast<int>(moveState));
    return kWaitEnded;
  }
  m_dis += speed * Clock::DeltaTime();
  Vec3 point = m_pppath.MapPathDistanceToPoint(m_dis, m_pathIndex);
  // An index of -1 marks the path's end: the walker is put on the last point, and the negative
  // m_dis stops later frames at the first check.
  if (m_pathIndex == -1) {
    point = m_path.Last();
    animator->SetInteger(kToState, static_cast<int>(idleState));
    m_dis = -1;
  }
  if (standMap) MapMgr::getColliderPos(point, hit, kGroundAbove, kGroundBelow);
  Node& walker = animator->OwnNode();
  Vec3 direction = point - walker.LocalPosition();
  // Height is dropped so that the model turns without tilting on slopes; the length check keeps a
  // zero vector out of Normalized.
  direction.y = 0;
  if (Length(direction) > kShortest) walker.SetLocalRotation(LookRotation(Normalized(direction)));
  walker.SetLocalPosition(point);
  return kNotWaiting;
}

void TransformReplace::onInit() {
  if (!autoInit) return;
  if (end) end->SetActive(false);
  if (start) start->SetActive(true);
}

int TransformReplace::onUpdate() {
  const int waited = WaitScript::onUpdate();
  if (waited != kWaitEnded) return waited;
  if (end) end->SetActive(true);
  if (start) start->SetActive(true);
  return kWaitEnded;
}

}  // namespace kelm
