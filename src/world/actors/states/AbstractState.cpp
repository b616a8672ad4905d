/*
 * Carries out a StateRule for one actor. Enter fetches the animator, tells the controller which
 * state to go to and applies the rule's logic and attack status; Execute starts a delayed sound
 * and watches for the end that the rule names; Exit stops the sound and leaves the controller at
 * the rule's next value. The changes themselves go through the machine, which calls back into
 * Exit.
 */
#include "world/actors/states/AbstractState.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Clock.h"
#include "world/actors/Actor.h"
#include "world/actors/ActorLogicState.h"
#include "world/actors/ActorStatic.h"
#include "world/actors/states/IFSM.h"
#include "world/presentation/audio/AudioMgr.h"

namespace kelm {

// The sound id is copied out of the shared rule, so that the machine can replace it for this actor
// alone.
AbstractState::AbstractState(IFSM& machine, const StateRule& stateRule)
    : audioId(stateRule.sound.audioId), rule(stateRule), CurrentFSM(machine), CurrentActor(machine.GetCurrentActor()) {
  SetName(rule.id);
}

void AbstractState::SetName(enumActorState state) { Name = ActorStatic::getStateStr(state); }

Ref<Animator> AbstractState::getAnimator() const { return CurrentFSM.GetCurrentAnimator(); }

void AbstractState::Enter() {
  // Begin must come first: SetToState does nothing until CurrentAnimator is set.
  Begin();
  SetToState(rule.id);
  if (rule.logic) (LogicState().*rule.logic)();
  if (rule.attackStatus == AttackStatus::On) CurrentActor.EnterAttackStatus();
  if (rule.attackStatus == AttackStatus::Off) CurrentActor.ExitAttackStatus();
}

void AbstractState::Execute() {
  CheckPlayAudio();
  // Finish comes last, since it can make the machine exit this state before it returns.
  if (IsOver()) Finish();
}

void AbstractState::Exit() {
  End();
  SetToState(rule.leaves);
}

void AbstractState::UnInit() { CurrentAnimator = nullptr; }

void AbstractState::Begin() {
  CurrentAnimator = getAnimator();
  // With a delay of 0.3 and an entry at 10.0, the sound starts on the first check at 10.3 or
  // later. With no delay, the check below starts it at once.
  m_audioTime = Clock::RealTime() + rule.sound.audioPlayDelay;
  CheckPlayAudio();
}

void AbstractState::CheckPlayAudio() {
  if (audioId == 0 || m_soundStarted || Clock::RealTime() < m_audioTime) return;
  if (rule.sound.onlyPlayer && !CurrentActor.IsMain()) return;
  // Set once per entry, so that the check made on each step does not start the sound again; End
  // clears it.
  m_soundStarted = true;
  m_channel = AudioMgr::Inst().PlayEffectId(AudioMgr::Type2_player, audioId, CurrentActor.GetTransform(),
                                            rule.sound.loops, CurrentActor.audioRatio);
}

void AbstractState::End() {
  m_soundStarted = false;
  if (const Ref<AudioChannel> channel = std::exchange(m_channel, nullptr)) AudioMgr::Inst().Remove(channel, true);
}

bool AbstractState::IsOver() const {
  switch (rule.ends) {
    case StateEnd::Never:
      return false;
    case StateEnd::ClipOver:
      return ClipHasEnded();
    case StateEnd::ClipAndBlendOver:
      // ClipHasEnded is true only if there is an animator, so the second test can use it
      // unchecked.
      return ClipHasEnded() && !CurrentAnimator->IsInTransition();
    case StateEnd::MoveOver:
      return !MovesForward();
    case StateEnd::MoveBackOver:
      return !MovesBack();
  }
  return false;
}

void AbstractState::Finish() const {
  if (rule.cut) return CurrentFSM.EnforceChangeState(rule.then, 0, false);
  ChangeTo(rule.then);
}

void AbstractState::ChangeTo(enumActorState state) const { CurrentFSM.ChangeState(state); }

ActorLogicState& AbstractState::LogicState() const { return *CurrentActor.GetLogicState(); }

bool AbstractState::MovesForward() const { return LogicState().GetLogicState(enumActorLogicState::Move); }

bool AbstractState::MovesBack() const { return LogicState().GetLogicState(enumActorLogicState::MoveBack); }

std::optional<float> AbstractState::PositionOn(int layer) const {
  if (!CurrentAnimator) return std::nullopt;
  const AnimatorState playing = CurrentAnimator->CurrentState(layer);
  if (!playing.IsName(Name)) return std::nullopt;
  return playing.normalizedTime;
}

// An empty position compares as less than any number, so a clip that is not playing has not ended.
// Neither has one at exactly 1.0.
bool AbstractState::ClipHasEnded() const { return PositionOn(0) > 1.0f; }

void AbstractState::SetToState(enumActorState state) const {
  if (CurrentAnimator) CurrentAnimator->SetInteger(FSMDefine::AnimatorParaToState, static_cast<int>(state));
}

void AbstractState::SetExtend(FSMDefine::Extend variant) const {
  if (CurrentAnimator) CurrentAnimator->SetInteger(FSMDefine::AnimatorParaExtend, static_cast<int>(variant));
}

}  // namespace kelm
