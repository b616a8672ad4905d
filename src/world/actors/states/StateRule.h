// One row of a state machine's table. Most states are nothing but their row; the rest name a class of their own.
#pragma once

#include "base/Ptr.h"
#include "world/actors/enumActorState.h"

namespace kelm {

class AbstractState;
class ActorLogicState;
class IFSM;
struct StateRule;

template <class State>
Ptr<AbstractState> MakeState(IFSM& machine, const StateRule& rule) {
  return New<State>(machine, rule);
}

enum class AttackStatus { Unchanged, On, Off };

// When a state ends by itself.
enum class StateEnd {
  Never,
  ClipOver,          // its clip has played through
  ClipAndBlendOver,  // and the blend into it as well
  MoveOver,          // the actor has stopped moving forwards
  MoveBackOver,
};

struct StateSound {
  int audioId = 0;
  int loops = 1;  // 0 for no end
  bool onlyPlayer = false;
  float audioPlayDelay = 0;
};

struct StateRule {
  enumActorState id = enumActorState::None;
  Ptr<AbstractState> (*make)(IFSM&, const StateRule&) = nullptr;  // none for a plain AbstractState
  void (ActorLogicState::*logic)() = nullptr;                     // sets the logic word on entry
  AttackStatus attackStatus = AttackStatus::Unchanged;
  StateEnd ends = StateEnd::Never;
  enumActorState then = enumActorState::None;
  bool cut = false;                              // to `then` by a forced change, with no blend
  enumActorState leaves = enumActorState::None;  // what "ToState" is left at on exit
  StateSound sound = {};
};

}  // namespace kelm
