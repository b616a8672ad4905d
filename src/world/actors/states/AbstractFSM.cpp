/*
 * Runs one state object at a time out of a fixed set. ChangeState records the request, exits the
 * old state and enters the new one, and Execute then runs it each step. Without an animator the
 * request is only recorded, and the same request made again later can still enter the state.
 */
#include "world/actors/states/AbstractFSM.h"

#include "core/Log.h"
#include "engine/animation/Animator.h"
#include "world/actors/Actor.h"
#include "world/actors/ActorStatic.h"
#include "world/actors/states/AbstractState.h"

namespace kelm {

AbstractFSM::AbstractFSM(const Ref<Actor>& actor, Dict<enumActorState, Ptr<AbstractState>> states)
    : m_actor(actor), m_stateDict(std::move(states)) {}

void AbstractFSM::Execute() {
  // The step after an enforced change is skipped, so the state does not run on it.
  if (std::exchange(m_inEnforce, false)) return;
  if (const Ptr<AbstractState> state = m_state) state->Execute();
}

void AbstractFSM::ChangeState(enumActorState nextState) {
  m_prevState = std::exchange(m_currentState, nextState);
  if (m_prevState != nextState) ClearExecState();
  // A state still held here is the one asked for, already entered, so it is not entered twice.
  if (m_state || !GetCurrentAnimator()) return;
  m_state = m_stateDict.GetOr(nextState);
  if (const Ptr<AbstractState> state = m_state) return state->Enter();
  Log::Error("Dont Contain id ={0} state = {1} cur={2}", m_actor->GetActorName(), nextState, m_currentState);
}

void AbstractFSM::EnforceChangeState(enumActorState nextState, float normalizedTime) {
  ChangeState(nextState);
  const Ref<Animator> animator = GetCurrentAnimator();
  if (!animator) return;
  animator->Play(ActorStatic::getStateStr(nextState), 0, normalizedTime);
  m_inEnforce = true;
}

void AbstractFSM::UnInit() {
  m_actor = nullptr;
  m_state = nullptr;
  for (const auto& [id, state] : m_stateDict) state->UnInit();
  m_stateDict.Clear();
}

void AbstractFSM::ClearExecState() {
  if (const Ptr<AbstractState> state = std::exchange(m_state, nullptr)) state->Exit();
}

// The current state's id is kept, but with no state object held, asking for that same state enters
// it again.
void AbstractFSM::ReSet() { ClearExecState(); }

Ref<Animator> AbstractFSM::GetCurrentAnimator() const { return m_actor ? m_actor->GetAnimator() : nullptr; }

}  // namespace kelm
