/*
 * Steps an actor along a heading or through a timed roll. SetMoveData goes through _setmove, which
 * either starts the move by setIsOn or has a nearby relayed actor catch up with its reported place
 * first. Move then runs once a frame, and both the main player and a relayed actor that has caught
 * up take their steps from NextStep. Heading, state and block flag live on the actor and are read
 * afresh, so a change made by AttackRotate or by the timeout shows in the next step.
 */
#include "world/actors/movement/MoveByRocker.h"

#include "combat/ActorSkill.h"
#include "core/Log.h"
#include "engine/scene/Clock.h"
#include "world/actors/ActorDirector.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/ActorMoveMgr.h"
#include "world/actors/Player.h"
#include "world/actors/states/IFSM.h"
#include "world/presentation/FPSlogic.h"
#include "world/presentation/Stage.h"
#include "world/presentation/model/ActorRes.h"
#include "world/scene/navigation/MapMgr.h"

namespace kelm {
namespace {

using enum enumMoveRockerState;

// A relayed move ends by itself after this many seconds without news.
constexpr float kRelayTimeout = 2;
// An actor that is farther than this from where it was reported is put there.
constexpr float kCatchUpRange = 5;
// With its target farther round than this, an actor walks backwards to keep facing it.
constexpr float kWidestAim = 130;

void SetGaitFlags(Actor& actor, bool forwards, bool backwards) {
  actor.GetLogicState()->SetLogicState(enumActorLogicState::Move, forwards);
  actor.GetLogicState()->SetLogicState(enumActorLogicState::MoveBack, backwards);
}

void ReleaseAim(Actor& actor) {
  actor.attackSkillTargetState = 0;
  actor.GetRes()->avataScriptReset();
}

}  // namespace

MoveByRocker::MoveByRocker() : Movebase(enumMoveType::MoveByRocker, enumActorLogicState::Move) {}

bool MoveByRocker::IsRoll(enumMoveRockerState state) { return state == UpRoll || state == DownRoll; }

void MoveByRocker::ReSet() {
  // The actor has to be released before Movebase::ReSet, which drops m_actor. logicState returns
  // to Move because a roll or a backward walk changes it, and the pool lends this mover out again.
  if (m_actor) {
    ReleaseAim(*m_actor);
    SetGaitFlags(*m_actor, false, false);
  }
  isOn = false;
  logicState = enumActorLogicState::Move;
  Movebase::ReSet();
}

// Only a path sets the actor's `_hasMoveBase`.
void MoveByRocker::OnSetData() {}

void MoveByRocker::showRemoteAccess() const {
  Log::Info("isOn={0},state={1},pos={2}", isOn, m_actor->moveForwardState(), ActorMoveMgr::log(m_currentPos));
}

// Setting up.

void MoveByRocker::SetMoveData(const Ref<Actor>& actor, float moveRad, enumMoveRockerState state, Vec3 currentPos) {
  _setmove(actor, moveRad, ActorDirector::GetR2F(moveRad), state, currentPos);
}

void MoveByRocker::SetMoveData(const Ref<Actor>& actor, Vec3 forward, enumMoveRockerState state, Vec3 currentPos) {
  _setmove(actor, ActorDirector::GetF2R(forward), forward, state, currentPos);
}

void MoveByRocker::_setmove(const Ref<Actor>& actor, float moveRad, Vec3 moveForward, enumMoveRockerState state,
                            Vec3 currentPos) {
  m_actor = actor;
  actor->moveRad = moveRad;
  actor->moveForward = moveForward;
  actor->set_moveForwardState(state);
  m_currentPos = currentPos;
  // A new report pushes the deadline out again. MoveRelayed is what checks it, so the main
  // player's move doesn't run out this way.
  removeTime = Clock::RealTime() + kRelayTimeout;

  if (actor->IsMain()) {
    const Ref<Player> player = Cast<Player>(actor);
    player->autoFollow = false;
    if (isNew) player->SendRockerCMD();
    isOn = true;
  } else {
    actor->moveBlock = state == Block;
    if (actor->distance(currentPos, kCatchUpRange) <= kCatchUpRange) return BeginCatchingUp(state);
  }
  setIsOn(state);
  actor->_MoveStart(*this, {}, 0);
}

void MoveByRocker::BeginCatchingUp(enumMoveRockerState state) {
  isOn = false;
  const bool wasIdle = m_actor->GetFSM()->isIdleState();
  if (wasIdle) m_actor->ToRun();
  m_actor->SetDirector(!wasIdle && state == Back ? -m_actor->moveForward : m_actor->moveForward);
}

// Puts the actor at m_currentPos, then starts what goes with the state. Stop and Block return
// before Face, so they leave the actor turned as it was. A roll also swaps logicState, the flag
// that Movebase::HasGivenUp looks for.
void MoveByRocker::setIsOn(enumMoveRockerState state) {
  m_actor->SetPositionMap(m_currentPos, kGroundReach, false, kGroundLift);
  const Vec3 direction = state == Back ? -m_actor->moveForward : m_actor->moveForward;
  switch (state) {
    case enumMoveRockerState::Init:
      break;
    case Stop:
      if (m_actor->InUseSkill()) SetGaitFlags(*m_actor, false, false);
      return;
    case Block:
      return;
    case UpRoll:
      logicState = enumActorLogicState::Roll;
      _rolltime = rollTime;
      m_actor->ToRoll();
      break;
    case DownRoll:
      logicState = enumActorLogicState::RollBack;
      _rolltime = rollTime;
      m_actor->ToRollBack();
      break;
    default:
      Walk(state == Back);
  }
  Face(direction);
}

void MoveByRocker::Walk(bool backwards) {
  logicState = backwards ? enumActorLogicState::MoveBack : enumActorLogicState::Move;
  // A skill that can be cast on the move isn't interrupted by ToRun or ToWalkBack. Raising the
  // flag is enough, since HasGivenUp would otherwise end the move on account of the skill.
  if (m_actor->InUseSkill() && m_actor->GetActorSkill()->CanMoveCast()) {
    SetGaitFlags(*m_actor, !backwards, backwards);
  } else if (backwards) {
    m_actor->ToWalkBack();
  } else {
    m_actor->ToRun();
  }
}

void MoveByRocker::Face(Vec3 direction) {
  const bool staysOnTarget =
      !AttackRotate() && m_actor->CurrentSelectedActorId != 0 && Clock::RealTime() - attackTime <= cancelLockedTime;
  if (!staysOnTarget) m_actor->SetDirector(direction);
}

// Stepping.

void MoveByRocker::Move(float deltaTime) {
  if (m_actor->IsMain()) {
    MoveMain(deltaTime);
  } else {
    MoveRelayed(deltaTime);
  }
  // Renewed on each frame that aims, so cancelLockedTime counts from the last of them. The step
  // may have ended the move, which is why AttackRotate tests m_actor first.
  if (AttackRotate()) attackTime = Clock::RealTime();
}

void MoveByRocker::MoveMain(float deltaTime) {
  const Ref<Player> player = Cast<Player>(m_actor);
  const std::optional<Vec3> step = NextStep(deltaTime);
  if (!step) return;

  Vec3 next = kZero;
  const bool hasMoved = MapMgr::Inst().FindNextPos(player->GetPosition(), *step, Length(*step), next) &&
                        player->SetPositionMap(next, kGroundReach, false, kGroundLift);
  // The first blocked frame still reports, so that SendRockerCMD can pass on the Block. Further
  // blocked frames send nothing until the player gets moving again.
  const bool wasBlocked = std::exchange(player->moveBlock, !hasMoved);
  if (hasMoved || !wasBlocked) player->SendRockerCMD();
  if (hasMoved) player->_MoveUpdate(*this);
}

void MoveByRocker::MoveRelayed(float deltaTime) {
  if (Clock::RealTime() > removeTime) {
    // Infinity keeps the stop and its warning from repeating. An actor that is still catching up
    // reaches the reported place first, and its move ends on a later frame.
    removeTime = kInfinity;
    m_actor->set_moveForwardState(Stop);
    Log::Warning("{0} ({1}) had no movement for 2 seconds and stopped by itself, at {2} frames a second",
                 m_actor->GetActorId(), m_actor->GetActorName(), Stage::fps().fps);
  }
  if (!isOn) return CatchUp(deltaTime);

  const enumMoveRockerState state = m_actor->moveForwardState();
  if (state == Stop || state == enumMoveRockerState::Init) return EndMove(false);
  if (m_actor->moveBlock) return;
  if (const std::optional<Vec3> step = NextStep(deltaTime)) {
    m_actor->SetPosition(m_actor->GetPosition() + *step);
    m_actor->_MoveUpdate(*this);
  }
}

// Arrival is judged on the flat, so a difference in height alone doesn't hold the actor back. At
// speed 5 a frame of 0.1 seconds covers 0.5: with 0.4 left the actor has arrived, and setIsOn
// places it and starts whatever state it has by now.
void MoveByRocker::CatchUp(float deltaTime) {
  const Vec3 way = m_currentPos - m_actor->GetPosition();
  const float speed = m_actor->GetMoveSpeed();
  // One that has no speed would never get there.
  if (speed > 0 && speed * deltaTime <= Length(Flat(way))) {
    m_actor->SetPosition(m_actor->GetPosition() + Normalized(way) * speed * deltaTime);
    return;
  }
  isOn = true;
  setIsOn(m_actor->moveForwardState());
}

// Nothing if the roll is over, and with it the move.
std::optional<Vec3> MoveByRocker::NextStep(float deltaTime) {
  const enumMoveRockerState state = m_actor->moveForwardState();
  Vec3 step = m_actor->moveForward;
  if (!IsRoll(state)) return step * m_actor->GetMoveSpeed() * deltaTime * (state == Back ? movebackRatio : 1);
  if (getDeltatV(step, deltaTime, rollSpeed)) return std::nullopt;
  return state == DownRoll ? -step : step;
}

// Answers true once the roll has run out, after EndMove has already been called. The last step is
// cut to the time left: with 0.05 seconds to go, a frame of 0.1 moves 20 * 0.05 = 1, and the next
// frame ends the roll. Unblocked, a whole roll covers 20 * 0.6 = 12.
bool MoveByRocker::getDeltatV(Vec3& step, float deltaTime, float speed) {
  if (_rolltime <= 0) {
    EndMove(true);
    return true;
  }
  step *= speed * std::min(deltaTime, _rolltime);
  _rolltime -= deltaTime;
  return false;
}

// True while a skill keeps the actor turned to its target.
bool MoveByRocker::AttackRotate() {
  if (!m_actor || m_actor->attackSkillTargetState != 1 || !m_actor->GetRes()->avataScriptOpen()) return false;

  const bool isAiming = m_actor->CurrentSelectedActorId != 0 && m_actor->InUseSkill();
  const Ref<Actor> victim = isAiming ? ActorMgr::Inst().FindActor(m_actor->CurrentSelectedActorId) : nullptr;
  if (!victim) {
    if (Clock::RealTime() - attackTime > cancelLockedTime) {
      ReleaseAim(*m_actor);
      m_actor->SetDirector(m_actor->moveForward);
    }
    return false;
  }

  const Vec3 toVictim = victim->GetPosition() - m_actor->GetPosition();
  // A target at 90 degrees leaves the actor facing its course. At 150 it faces the target and the
  // state becomes Back, so NextStep slows it by movebackRatio, while moveForward and thus the
  // course stay the same.
  if (Angle(toVictim, m_actor->moveForward) < kWidestAim) {
    m_actor->SetDirector(m_actor->moveForward);
  } else {
    m_actor->SetDirector(Flat(toVictim));
    m_actor->set_moveForwardState(Back);
  }
  m_actor->GetRes()->avataScriptLookAt(victim->GetPosition());
  return true;
}

}  // namespace kelm
