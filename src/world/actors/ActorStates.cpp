// The actor's states: requests, questions, guarded transitions, and the movers' calls and reports.
#include "combat/ActorSkill.h"
#include "features/team/TeamFollowMgr.h"
#include "net/GameNetWork.h"
#include "protocol/World.h"
#include "world/actors/Actor.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/ActorMoveMgr.h"
#include "world/actors/ActorStatic.h"
#include "world/actors/Property.h"
#include "world/actors/RoleVocation.h"
#include "world/actors/movement/Movebase.h"
#include "world/actors/states/IFSM.h"
#include "world/presentation/audio/AudioMgr.h"
#include "world/presentation/model/ActorRes.h"
#include "world/scene/SceneMgr.h"

namespace kelm {
namespace {

using enum enumActorState;
using Logic = enumActorLogicState;
using Rocker = enumMoveRockerState;

// While this buff is on, AttackCombo answers false.
constexpr int kBuffTransfiguration = 44;
// The answer of updateRideState on which _NeedCloseRide asks for the ride to end.
constexpr int kDismounted = -1;
// A change between the walking and the riding form starts just inside its clip.
constexpr float kFormChangeTime = 0.01f;

bool IsOnFootMove(enumActorState state) { return state == RUN || state == ATTACK_RUN || state == WALK_BACK; }

}  // namespace

// The state machine changes first and the ride is checked afterwards, so the check sees the new
// state. Without a state machine neither happens.
void Actor::ChangeState(enumActorState next, int audioId, bool) {
  if (!iFSM) return;
  iFSM->ChangeState(next, audioId);
  _NeedCloseRide();
}

// The time is a fraction of the clip: ToDead passes 0 to play the fall from its start,
// ToAlreadyDead passes 1 to show its end.
void Actor::EnforceChangeState(enumActorState next, float normalizedTime, bool check) {
  if (!iFSM) return;
  iFSM->EnforceChangeState(next, normalizedTime, check);
  _NeedCloseRide();
}

// Leaves out the ride check that ends the two calls above, so a change of form does not set off
// another one.
void Actor::ChangeStateOnly(enumActorState next) {
  if (iFSM) iFSM->ChangeState2(next, kFormChangeTime, kOwnSound);
}

void Actor::_NeedCloseRide() {
  // The cheap conditions come first, and updateRideState is reached just for an actor shown in the
  // scene map whose model has ride data.
  if (!needExecRide() || m_showtype != enumActorShowType::SceneMap || !m_pRes->hasRideData()) return;
  if (m_pRes->updateRideState(true) == kDismounted) sendRide(false);
}

Ref<Animator> Actor::GetCurrentAnimator() const { return iFSM ? iFSM->GetCurrentAnimator() : nullptr; }
// Without a state machine the answer is None, which ActorStatic counts as peaceful, so InNonAttack
// is then true.
enumActorState Actor::GetCurrentState() const { return iFSM ? iFSM->GetCurrentState() : None; }
enumActorState Actor::GetPreviousState() const { return iFSM ? iFSM->GetPreviousState() : None; }
enumActorState Actor::GetSetState() const { return iFSM ? iFSM->GetSetState() : None; }

// Questions.

bool Actor::Doing(enumActorLogicState flag) const { return m_logic && m_logic->GetLogicState(flag); }

bool Actor::IsDead() const { return Doing(Logic::Dead); }
bool Actor::InNonAttack() const { return ActorStatic::inNonAttack(GetCurrentState()); }
bool Actor::InAttack() const { return Doing(Logic::Attack); }
bool Actor::InUseSkill() const { return Doing(Logic::Attack) || Doing(Logic::AttackSkill); }
bool Actor::InRunAttack() const { return Doing(Logic::Attack) && (Doing(Logic::Move) || Doing(Logic::MoveBack)); }

// Looks at the state before the hit. RUN followed by ATTACK_ATTACKED gives true, IDLE followed by
// ATTACK_ATTACKED gives false. A hit that follows RIDE_ATTACKED counts as well.
bool Actor::InRunHurt() const {
  const enumActorState current = GetCurrentState();
  const enumActorState previous = GetPreviousState();
  return (current == ATTACK_ATTACKED || current == RIDE_ATTACKED) &&
         (IsOnFootMove(previous) || previous == RIDE_ATTACKED);
}

// Either source is enough: the joystick state last set, or the roll flags of the logic.
// ActorMoveMgr::StopMove relies on this to let the main player's roll go on.
bool Actor::InRoll() const {
  const bool asked = _nowForwardState == Rocker::DownRoll || _nowForwardState == Rocker::UpRoll;
  return asked || Doing(Logic::Roll) || Doing(Logic::RollBack);
}

// A warrior in ATTACK_SKILL03 is the exception and gets false although the skill flag is set.
bool Actor::InOnlySkill() const {
  if (!Doing(Logic::AttackSkill)) return false;
  const bool isWarrior = m_property->prof() == static_cast<uint32_t>(RoleVocation::Warrior);
  return !(isWarrior && GetCurrentState() == ATTACK_SKILL03);
}

// The skill object is asked for its consent just while an attack or skill is under way. On foot
// the state alone decides.
bool Actor::CanUpdatePosition() const {
  return IsOnFootMove(GetCurrentState()) || (InUseSkill() && m_pActorSkill->CanMove());
}

bool Actor::CanSkill() const {
  return !(Doing(Logic::Dead) || Doing(Logic::Attack) || Doing(Logic::AttackSkill) || Doing(Logic::Roll) ||
           Doing(Logic::RollBack));
}

// A mover of any type counts, a paused one or a dash included, even when the logic has no Move
// flag. The cast is there because GetMove takes a non-const actor, which it does not change.
bool Actor::IsMove() const { return Doing(Logic::Move) || ActorMoveMgr::Inst().GetMove(const_cast<Actor*>(this)); }

bool Actor::AttackCombo() const {
  // Id 0 means that nothing is selected, so no search is made for it.
  if (HasBuffEffect(kBuffTransfiguration) || CurrentSelectedActorId == 0) return false;
  const Ref<Actor> target = ActorMgr::Inst().FindActor(CurrentSelectedActorId);
  return target && !target->IsDead();
}

// Transitions.

void Actor::ToRun() {
  // The actor stays in its present family: from IDLE or RIDE_IDLE it goes to RUN, from ATTACK_IDLE
  // to ATTACK_RUN. ToIdle chooses in the same way.
  if (!IsDead()) ChangeState(InNonAttack() ? RUN : ATTACK_RUN);
}

void Actor::ToIdle() {
  if (!IsDead()) ChangeState(InNonAttack() ? IDLE : ATTACK_IDLE);
}

void Actor::ToHurt() {
  // A blow does not interrupt an attack or a skill. ToBeatBack and ToPower hold back for the same
  // reason.
  if (!IsDead() && !InUseSkill()) ChangeState(ATTACK_ATTACKED);
}

void Actor::ToSkill(enumActorState state) {
  // The later blows of a combo follow from its first.
  if (!IsDead() && state != ATTACK01 && state != ATTACK02) ChangeState(state);
}

void Actor::ToWalkBack() {
  if (!IsDead()) ChangeState(WALK_BACK);
}

void Actor::ToRoll() {
  if (IsDead()) return;
  // Enforced from time 0, so the roll plays from its beginning.
  EnforceChangeState(ROLL, 0, true);
  ontoState(ROLL);
}

void Actor::ToRollBack() {
  if (IsDead()) return;
  ChangeState(ROLL_BACK);
  ontoState(ROLL_BACK);
}

void Actor::ToCollect(int audioId) {
  if (!IsDead()) ChangeState(COLLECT, audioId);
}

void Actor::ToFish() {
  if (!IsDead()) ChangeState(FISH);
}

void Actor::ToDig() {
  if (!IsDead()) ChangeState(DIG);
}

void Actor::ToBeatBack() {
  if (!IsDead() && !InUseSkill()) ChangeState(ATTACK_BACK);
}

void Actor::ToPower() {
  if (!IsDead() && !InUseSkill()) ChangeState(POWER);
}

void Actor::ToTask() { ChangeState(TASK); }
void Actor::ToNear() { ChangeState(NEAR); }
void Actor::ontoState(enumActorState) {}
void Actor::EnterAttackStatus() { InAttackStatus = true; }
void Actor::ExitAttackStatus() { InAttackStatus = false; }

// Death.

void Actor::ToDead() {
  EnforceChangeState(DEAD, 0, true);
  OnDeadLogic(false);
}

// For an actor that is dead when it is first shown: the body lies at the end of the clip and no
// death sound is played.
void Actor::ToAlreadyDead() {
  OnDeadLogic(true);
  EnforceChangeState(DEAD, 1, true);
}

void Actor::OnDeadLogic(bool already) {
  InContinuedSkill = false;
  BreakSkill = true;
  // The logic has to be dead before StopMove below. Stopping leads through _MoveStop to ComeToRest
  // and ToIdle, and ToIdle leaves a dead actor alone. In the other order the body would be sent to
  // an idle state.
  if (m_logic) m_logic->ToDead();
  if (IsSelectedByPlayer()) UnSelected();
  if (!already && m_property) PlayOwnSound(m_property->audioDead());
  ActorMoveMgr::Inst().StopMove(this, true, true, true);
}

void Actor::TryDead(float) {}

void Actor::ToReLive() {
  if (!IsDead()) return;
  // IsDead can be true only with a logic object, so none is tested for here. Init comes before the
  // change of state, which should find the logic reset.
  m_logic->Init();
  ChangeState(ATTACK_CLIMB);
  PlayOwnSound(m_property->audioRelive());
}

void Actor::PlayOwnSound(int audioId) {
  AudioMgr::Inst().PlayEffectId(Ref<Actor>(this), nullptr, audioId, GetTransform(), 1, audioRatio);
}

// Movement.

float Actor::GetMoveSpeed() const { return m_property->mspeed() + speedRatio; }

void Actor::set_moveForwardState(enumMoveRockerState state) {
  // The old state moves into _lastForwardState. Setting Back and then Init leaves Back as the last
  // one. Setting the same state twice makes both fields equal.
  _lastForwardState = std::exchange(_nowForwardState, state);
}

void Actor::_MoveStart(Movebase& mover, const List<Vec3>&, int) {
  // Paths start the run here, unless the logic is moving already, so a new path does not restart
  // it.
  if (mover.m_type == enumMoveType::MoveByMap && !Doing(Logic::Move)) ToRun();
}

void Actor::_MoveUpdate(Movebase&) {}
void Actor::_MoveStep(Movebase&, int, int) {}
void Actor::_MoveStop(bool, enumMoveType) { ComeToRest(); }
void Actor::_MoveFail(Movebase&) { ComeToRest(); }

void Actor::ComeToRest() {
  ToIdle();
  // The turn below happens once per move. Init marks it as done, so a _MoveStop that follows a
  // _MoveFail does no more than ask for idle again.
  if (_nowForwardState == Rocker::Init) return;
  // This tests the state before the present one. With Back as the last and DownRoll as the present
  // state, the body is turned to -moveForward. Afterwards the last state is DownRoll and the
  // present one Init.
  const bool wentBackwards = _lastForwardState == Rocker::Back || _lastForwardState == Rocker::DownRoll;
  SetDirector(wentBackwards ? -moveForward : moveForward);
  set_moveForwardState(Rocker::Init);
}

void Actor::sendActorPosUpdate(uint32_t isend, ClientToServerCmd command) {
  // A member who is following the team sends no positions.
  if (TeamFollowMgr::Inst().IsInTeamMemFollow()) return;
  ActorPosUpDate report;
  report.set_cid(GetActorId());
  report.set_currentPos(ActorStatic::ToVector3PB(GetPosition()));
  report.set_currentDir(ActorStatic::ToVector3PB(GetForwad()));
  report.set_isend(isend);
  report.set_sceneID(SceneMgr::Inst().m_sceneID);
  GameNetWork::Inst().SendDataToLogicServer(command, report);
}

void Actor::sendActorMove(const List<Vec3>& path, int pathCount) {
  ActorMove report;
  report.set_cid(GetActorId());
  report.set_currentPos(ActorStatic::ToVector3PB(GetPosition()));
  // Sends the first pathCount points, so the count must not exceed the length of the path.
  for (int i = 0; i < pathCount; ++i) report.path().Add(ActorStatic::ToVector3PB(path[i]));
  report.set_speed(GetMoveSpeed());
  report.set_sceneid(SceneMgr::Inst().m_sceneID);
  GameNetWork::Inst().SendDataToLogicServer(report);
}

}  // namespace kelm
