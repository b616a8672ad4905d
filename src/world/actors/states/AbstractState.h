// A state that does what its rule says, and plays its sound. Subclasses add what a rule cannot express.
#pragma once

#include <optional>
#include <string>

#include "base/Ref.h"
#include "world/actors/states/FSMDefine.h"
#include "world/actors/states/StateRule.h"

namespace kelm {

class Actor;
class Animator;
class AudioChannel;

class AbstractState : public Object {
 public:
  AbstractState(IFSM& machine, const StateRule& rule);

  // The machine enters and runs a state only while there is a model. By the exit, that may have gone.
  virtual void Enter();
  virtual void Execute();
  virtual void Exit();
  virtual void UnInit();

  void SetName(enumActorState state);
  Ref<Animator> getAnimator() const;

  int audioId;

 protected:
  // The parts of Enter, Execute and Exit that a state cannot do without: the controller and the sound.
  void Begin();
  void CheckPlayAudio();
  void End();

  ActorLogicState& LogicState() const;
  bool MovesForward() const;
  bool MovesBack() const;

  // The play position of the state's clip, if the layer plays it.
  std::optional<float> PositionOn(int layer) const;
  bool ClipHasEnded() const;
  void SetToState(enumActorState state) const;
  void SetExtend(FSMDefine::Extend variant) const;
  void ChangeTo(enumActorState state) const;
  // Changes to the state that the rule says comes next.
  void Finish() const;

  const StateRule& rule;
  IFSM& CurrentFSM;
  Actor& CurrentActor;
  Ref<Animator> CurrentAnimator;
  std::string Name;

 private:
  bool IsOver() const;

  Ref<AudioChannel> m_channel;
  bool m_soundStarted = false;
  double m_audioTime = 0;
};

}  // namespace kelm
