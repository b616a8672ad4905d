#include "world/actors/movement/MoveBySkill.h"

#include "engine/scene/Clock.h"
#include "protocol/Commands.h"
#include "world/actors/Actor.h"

namespace kelm {

constexpr float kReportInterval = 0.1f;
// A dash may run up a steep bank, but does not follow the ground far down.
constexpr float kDashLift = 8;
constexpr float kDashReach = 3;
// The values of a position report's `isend`.
constexpr uint32_t kAtTarget = 0;
constexpr uint32_t kUnderWay = 1;

MoveBySkill::MoveBySkill() : Movebase(enumMoveType::MoveBySkill, enumActorLogicState::AttackSkill) {}

void MoveBySkill::ReSet() {
  // Last, since it may start the actor's next move.
  const Delegate<void()> callBack = std::exchange(m_callBack, {});
  Movebase::ReSet();
  if (callBack) callBack();
}

// Only a path sets the actor's `_hasMoveBase`.
void MoveBySkill::OnSetData() {}

void MoveBySkill::SetMoveData(float speed, Vec3 vtarget, const Ref<Actor>& actor, const Delegate<void()>& callBack) {
  m_actor = actor;
  m_speed = speed;
  m_vnow = actor->GetTransform()->Position();
  m_vtarget = IsFinite(vtarget) ? vtarget : m_vnow;
  m_callBack = callBack;
  sendTime = Clock::RealTime();
}

void MoveBySkill::TryMove(float deltaTime) { Move(deltaTime); }

void MoveBySkill::Move(float deltaTime) {
  if (m_actor->isRelease()) return EndMove(false);

  // Without a speed the dash would hold its actor for ever.
  const bool hasArrived = !(m_speed > 0) || m_speed * deltaTime >= Distance(m_vnow, m_vtarget);
  m_vnow = hasArrived ? m_vtarget : MoveTowards(m_vnow, m_vtarget, m_speed * deltaTime);
  Vec3 onGround = m_vnow;
  m_actor->SetPositionMap(onGround, kDashReach, false, kDashLift);
  if (m_actor->IsMain()) Report(hasArrived);
  if (hasArrived) EndMove(false);
}

void MoveBySkill::Report(bool hasArrived) {
  if (!hasArrived && Clock::RealTime() - sendTime <= kReportInterval) return;
  sendTime = Clock::RealTime();
  const Ref<Actor> player = m_actor;
  if (hasArrived) player->_MoveUpdate(*this);
  player->sendActorPosUpdate(hasArrived ? kAtTarget : kUnderWay,
                             ClientToServerCmd::CLIENT_TO_LOGIC_CHARACTER_POS_UPDATE);
}

}  // namespace kelm
