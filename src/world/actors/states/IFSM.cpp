/*
 * Keeps three things in step: the state asked for (m_setState), the one in effect (m_currentState)
 * and the object that runs it (m_state), which is null for a state without a rule. Requests pass
 * through ChangeState2, which checks the model's clips, exits the old state, enters the new one
 * and plays its clip. SetAnimatorData learns what a new model can show and then makes the
 * remembered request again.
 */
#include "world/actors/states/IFSM.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"
#include "world/actors/Actor.h"
#include "world/actors/ActorStatic.h"
#include "world/actors/states/AbstractState.h"
#include "world/presentation/AnimatorScript.h"
#include "world/presentation/model/ActorRes.h"

namespace kelm {

using enum enumActorState;

IFSM::IFSM(Actor& actor, std::span<const StateRule> rules) : m_actor(actor), m_rules(rules) {}

IFSM::~IFSM() = default;

void IFSM::Execute() {
  if (std::exchange(m_inEnforce, false)) return;
  const Ref<Animator> animator = GetCurrentAnimator();
  if (!animator) return;
  // Held, because the state may have the actor removed, and this machine with it.
  if (const Ptr<AbstractState> state = m_state) return state->Execute();
  // Reached only by states without a rule, which have no object to notice that their clip is over.
  if (ActorStatic::needIdle(m_currentState) && animator->CurrentState().normalizedTime >= 1) ChangeState(IDLE);
}

void IFSM::ChangeState(enumActorState nextState, int audioId) { ChangeState2(nextState, 0, audioId); }

void IFSM::ChangeState2(enumActorState nextState, float normalTime, int audioId) {
  if (nextState < None) return;
  // Noted before the model is looked at, so that a request made without one is still there for
  // SetAnimatorData.
  m_setState = nextState;
  const Ref<Animator> animator = GetCurrentAnimator();
  // Only a state with an object is left running when asked for again. One without a rule is played
  // anew from normalTime.
  if (!animator || (nextState == m_currentState && m_state)) return;
  m_prevState = m_currentState;
  if (!AnimatorhasState(nextState)) {
    // The like state is tried in the same way, and may have a fallback of its own. One equal to
    // the request would recurse without end, hence the test.
    const enumActorState fallback = ActorStatic::getState(nextState);
    if (fallback > None && fallback != nextState) ChangeState2(fallback, normalTime, audioId);
    return;
  }

  ExitState();
  const Ptr<AbstractState> state = m_state = StateOf(nextState);
  if (state) {
    // An id of 0 silences the state, and a negative one leaves its sound as it is. It must be set
    // before Enter, which may start the sound at once.
    if (audioId >= 0) state->audioId = audioId;
    state->Enter();
    // Entering can cast a skill, and whatever state that leads to is the newer request.
    if (m_state != state) return;
  }
  // With an override controller, a state object has already asked for its clip through the
  // parameters in Enter. Otherwise the clip is played by name.
  if (!state || !m_isOver) animator->Play(ActorStatic::getStateStr(nextState), 0, normalTime);
  m_inEnforce = true;
  // Set only after Enter, so while a state is being entered GetCurrentState still gives the one
  // before.
  m_currentState = nextState;
}

void IFSM::EnforceChangeState(enumActorState nextState, float normalizedTime, bool check) {
  m_setState = nextState;
  const Ref<Animator> animator = GetCurrentAnimator();
  if (!animator) return;
  if (check && !AnimatorhasState(nextState)) return StayInShownState(nextState);
  ChangeState2(nextState, normalizedTime, kOwnSound);
  if (!m_isOver) return;
  // For an override controller, ChangeState2 has at most set parameters, which would blend.
  // Playing the clip by name makes the cut, and the evaluation with no time added applies it now.
  animator->Play(ActorStatic::getStateStr(nextState), 0, normalizedTime);
  animator->Evaluate(0);
}

void IFSM::StayInShownState(enumActorState refused) {
  // With no clips known, a state object running, or the current state itself refused, there is
  // nothing better to show.
  if (m_states.none() || m_state || m_currentState == refused) return;
  // None is what ClearAnimator leaves behind, so a new model that lacks the requested clip starts
  // out idle.
  if (m_currentState == None) m_currentState = IDLE;
  EnforceChangeState(m_currentState, 0, false);
}

Ptr<AbstractState> IFSM::StateOf(enumActorState id) {
  if (Ptr<AbstractState> made = m_stateDict.GetOr(id)) return made;
  // The first rule with this id counts. Its make function, if there is one, builds a subclass;
  // otherwise the plain state does.
  const auto rule = std::ranges::find(m_rules, id, &StateRule::id);
  if (rule == m_rules.end()) return nullptr;
  const Ptr<AbstractState> state = rule->make ? rule->make(*this, *rule) : New<AbstractState>(*this, *rule);
  m_stateDict.Set(id, state);
  return state;
}

void IFSM::ExitState() {
  if (const Ptr<AbstractState> state = std::exchange(m_state, nullptr)) state->Exit();
}

void IFSM::SetAnimatorData(const Ref<Animator>& animator) {
  List<std::string> names;
  // Must come before the loop and the request below: it fills the lengths from which the clip bits
  // are set, and m_isOver decides how the clip is started.
  m_isOver = AnimatorScript::GetStates(animator, names, &m_stateLength);
  for (size_t id = 0; id < m_states.size(); ++id) {
    const auto& name = ActorStatic::getStateStr(static_cast<enumActorState>(id));
    m_states[id] = !name.empty() && m_stateLength.Contains(name);
  }
  EnforceChangeState(m_setState, 0, true);
  AnimatorScript::RenderNow(animator);
}

void IFSM::ClearAnimator() {
  if (!m_state || m_currentState == None) return;
  // With the current state gone, the same request is not taken for one already running when the
  // next model arrives.
  m_currentState = None;
  ExitState();
  m_states.reset();
  m_stateLength.Clear();
}

void IFSM::ReSet() {
  ClearAnimator();
  m_currentState = None;
  m_setState = None;
  // What the states remember (a body's age, a chosen clip, a sound) belongs to the creature that has gone.
  m_stateDict.Clear();
}

void IFSM::UnInit() {
  // Without the rules StateOf can make no more states, so none comes back after the dictionary is
  // emptied.
  m_rules = {};
  m_stateDict.Clear();
  m_state = nullptr;
  m_stateLength.Clear();
}

Ref<Animator> IFSM::GetCurrentAnimator() const { return m_actor.GetRes()->getAnimator(); }

bool IFSM::AnimatorhasState(enumActorState state) const {
  return state > None && state < COUNT && m_states[static_cast<size_t>(state)];
}

bool IFSM::isInState(enumActorState state) const { return m_currentState == state; }

bool IFSM::isIdleState() const { return m_setState == IDLE || m_setState == ATTACK_IDLE; }

float IFSM::getLength(enumActorState state) const {
  return m_stateLength.GetOr(ActorStatic::getStateStr(state < None ? m_currentState : state), -1.0f);
}

// Needs a bound model. For an interval of 2.0, a clip of 0.8 seconds and a normalized time of 2.5,
// half of the present loop is played, so 2.0 - 0.8 * 0.5 gives 1.6.
float IFSM::getNextInterval(float interval) const {
  return interval - getLength(m_currentState) * std::fmod(GetCurrentAnimator()->CurrentState().normalizedTime, 1.0f);
}

}  // namespace kelm
