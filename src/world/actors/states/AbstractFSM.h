// A simpler machine than IFSM: it holds the state objects that it is given, and does not ask what the model can show.
#pragma once

#include "base/Dict.h"
#include "base/Ref.h"
#include "world/actors/enumActorState.h"

namespace kelm {

class AbstractState;
class Actor;
class Animator;

class AbstractFSM : public Object {
 public:
  AbstractFSM(const Ref<Actor>& actor, Dict<enumActorState, Ptr<AbstractState>> states);

  virtual void Execute();
  virtual void ChangeState(enumActorState nextState);
  virtual void EnforceChangeState(enumActorState nextState, float normalizedTime);
  virtual void UnInit();
  virtual void ClearExecState();
  virtual void ReSet();

  virtual Ref<Animator> GetCurrentAnimator() const;
  enumActorState GetCurrentState() const { return m_currentState; }
  enumActorState GetPreviousState() const { return m_prevState; }
  const Ref<Actor>& GetCurrentActor() const { return m_actor; }

 private:
  Ref<Actor> m_actor;
  Dict<enumActorState, Ptr<AbstractState>> m_stateDict;
  Ptr<AbstractState> m_state;
  enumActorState m_prevState = enumActorState::IDLE;
  enumActorState m_currentState = enumActorState::IDLE;
  bool m_inEnforce = false;
};

}  // namespace kelm
