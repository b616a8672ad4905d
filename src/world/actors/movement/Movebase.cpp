/*
 * Runs the part of a frame that movers share: TryMove waits out a pause, ends the move if the
 * actor has dropped it, and otherwise calls the derived Move and then the footsteps. EndMove
 * leaves the stopping to ActorMoveMgr, and ReSet clears the ties to the actor.
 */
#include "world/actors/movement/Movebase.h"

#include "engine/scene/Clock.h"
#include "world/actors/Actor.h"
#include "world/actors/ActorMoveMgr.h"
#include "world/actors/states/IFSM.h"

namespace kelm {
namespace {

// The server's walker has not paused, so the client's has to make up ground.
constexpr float kSpeedBonusAfterPause = 0.5f;

bool HasFootsteps(const Actor& actor) {
  const enumSceneSpriteType kind = actor.m_enumSceneType;
  return (kind == enumSceneSpriteType::PLAYER || kind == enumSceneSpriteType::REMOTEPLAYER) && !actor.isRelease();
}

}  // namespace

Movebase::Movebase(enumMoveType type, enumActorLogicState flag) : m_type(type), logicState(flag) {}

// A mover for which the pool has no room must let go of its actor all the same.
void Movebase::UnInit() { ReSet(); }

void Movebase::ReSet() {
  if (m_actor) m_actor->_hasMoveBase = false;
  moveLogic.Reset();
  m_actor = nullptr;
  _sleepTime = 0;
}

void Movebase::OnSetData() { m_actor->_hasMoveBase = true; }

void Movebase::TryMove(float deltaTime) {
  if (_sleepTime > 0) {
    if (isSleep()) return;
    // Has to come before HasGivenUp: sleep left the actor idle, which could be taken for the end
    // of the move.
    Wake();
  }
  if (!m_actor->GetFSM()) return Move(deltaTime);
  if (HasGivenUp()) return EndMove(true);

  Move(deltaTime);
  if (m_actor && HasFootsteps(*m_actor)) moveLogic.update(*m_actor, m_type);
}

// While the actor holds the move's flag, the move goes on. Without it, a skill ends the move, and
// so does standing idle outside a roll; other states let it continue.
bool Movebase::HasGivenUp() const {
  if (m_actor->GetLogicState()->GetLogicState(logicState)) return false;
  return m_actor->InUseSkill() || (!m_actor->InRoll() && m_actor->GetFSM()->isIdleState());
}

void Movebase::EndMove(bool sendCmd) { ActorMoveMgr::Inst().StopMove(m_actor, sendCmd, true, true); }

void Movebase::sleep(float seconds) {
  _sleepTime = Clock::RealTime() + seconds;
  m_actor->ToIdle();
}

bool Movebase::isSleep() const { return Clock::RealTime() < _sleepTime; }

void Movebase::Wake() {
  _sleepTime = 0;
  m_actor->ToRun();
  m_actor->LookPoint(target);
  m_actor->speedRatio = kSpeedBonusAfterPause;
  if (m_actor->m_enumSceneType == enumSceneSpriteType::NPC) m_actor->UpdateBubbleData();
}

}  // namespace kelm
