// An actor's state machine: it keeps the state that was asked for in step with what the actor's model can show.
//
// A kind of machine is a table of StateRules, shared by all its actors. A state that has no rule is just played by
// name.
#pragma once

#include <bitset>
#include <span>
#include <string>

#include "base/Dict.h"
#include "base/Ref.h"
#include "world/actors/states/StateRule.h"

namespace kelm {

class Actor;
class Animator;

class IFSM : public Object {
 public:
  // As a sound id: the state keeps its own.
  static constexpr int kOwnSound = -1;

  // The rules must outlive the machine. The actor may still be under construction.
  IFSM(Actor& actor, std::span<const StateRule> rules);
  ~IFSM() override;

  // Once a frame. The actor may remove itself from the world in here.
  virtual void Execute();

  // A request waits for the model. One that the model cannot show is replaced by a like state, or else refused.
  virtual void ChangeState(enumActorState nextState, int audioId = kOwnSound);
  virtual void ChangeState2(enumActorState nextState, float normalTime, int audioId);
  // Cuts to the state with no blend, even if it is current. With `check`, never to a clip that the model lacks.
  virtual void EnforceChangeState(enumActorState nextState, float normalizedTime, bool check);

  // A model has been loaded, or is about to go. The request outlasts it.
  void SetAnimatorData(const Ref<Animator>& animator);
  virtual void ClearAnimator();
  virtual void ReSet();
  virtual void UnInit();

  virtual Ref<Animator> GetCurrentAnimator() const;
  enumActorState GetCurrentState() const { return m_currentState; }
  enumActorState GetPreviousState() const { return m_prevState; }
  // The state last asked for.
  enumActorState GetSetState() const { return m_setState; }
  Actor& GetCurrentActor() const { return m_actor; }

  bool AnimatorhasState(enumActorState state) const;
  bool isInState(enumActorState state) const;
  bool isIdleState() const;
  // The clip's seconds, or -1. A negative state stands for the current one.
  float getLength(enumActorState state) const;
  // The interval less what has been played of the current clip's present loop.
  float getNextInterval(float interval) const;

 private:
  Ptr<AbstractState> StateOf(enumActorState id);
  void ExitState();
  void StayInShownState(enumActorState refused);

  Actor& m_actor;
  std::span<const StateRule> m_rules;
  // Made on first use: most actors only ever stand and run.
  Dict<enumActorState, Ptr<AbstractState>> m_stateDict;
  Ptr<AbstractState> m_state;
  enumActorState m_prevState = enumActorState::None;
  enumActorState m_currentState = enumActorState::None;
  enumActorState m_setState = enumActorState::None;
  // A change gets one frame to reach the controller, so that no state tests the clip of the one before.
  bool m_inEnforce = false;

  // Of the bound model.
  std::bitset<static_cast<size_t>(enumActorState::COUNT)> m_states;
  Dict<std::string, float> m_stateLength;
  bool m_isOver = false;  // its controller is an override, driven by parameters and not by names
};

}  // namespace kelm
