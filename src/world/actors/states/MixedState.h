// A player's clip that plays on the whole body while the player stands, and over the running legs while it moves.
//
// The second is done on the animation layer of the player's profession. When the player starts or stops, the clip
// changes layers at the same play position.
#pragma once

#include "world/actors/states/AbstractState.h"

namespace kelm {

class MixedState : public AbstractState {
 public:
  // What the logic word becomes on entry.
  struct LogicWords {
    void (ActorLogicState::*standing)();
    void (ActorLogicState::*moving)();
    void (ActorLogicState::*movingBack)();
  };

  MixedState(IFSM& machine, const StateRule& rule, LogicWords words, bool fadesIn = true);

  void Enter() override;
  void Execute() override;
  void Exit() override;

 protected:
  // Changes to the next step of a combo, if it is time for that.
  virtual bool TryNextStep(float position);

  void SetLogicWord() const;
  // The combat state that suits the way the player moves.
  enumActorState Stance() const;
  // True during an entry that only changes layers.
  bool IsSelfEnter() const { return m_selfEnter; }

 private:
  bool IsMoving() const;
  void ExecuteOnBody(float position);
  void ExecuteOverMovement(float position);
  void MoveOntoLayer(float position, bool selfEnter);
  void Reenter(bool selfEnter);
  void Fade(float position) const;

  const LogicWords m_words;
  const bool m_fadesIn;
  int m_layer = 0;
  bool m_selfEnter = false;
  bool m_inEnforce = false;
};

}  // namespace kelm
