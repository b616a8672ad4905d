/*
 * Plays one clip either on the whole body or, while the actor moves, on a layer of its own above
 * the movement clip. Enter picks the way from the logic state; Execute finds out which layer is
 * playing the clip and moves it to the other when the actor starts or stops moving, keeping its
 * position. A clip that ends leads to the stance that fits the movement.
 */
#include "world/actors/states/MixedState.h"

#include "engine/animation/Animator.h"
#include "world/actors/Actor.h"
#include "world/actors/ActorLogicState.h"
#include "world/actors/ActorStatic.h"
#include "world/actors/Property.h"
#include "world/actors/states/IFSM.h"

namespace kelm {

using enum enumActorState;

namespace {

// The share of the clip over which the layer fades in, and out again.
constexpr float kMixThreshold = 0.2f;

}  // namespace

MixedState::MixedState(IFSM& machine, const StateRule& stateRule, LogicWords words, bool fadesIn)
    : AbstractState(machine, stateRule), m_words(words), m_fadesIn(fadesIn) {}

void MixedState::Enter() {
  Begin();
  // The profession's number serves as the index of the layer.
  m_layer = static_cast<int>(CurrentActor.GetProperty()->prof());
  if (IsMoving()) {
    SetToState(Stance());
    CurrentAnimator->SetInteger(FSMDefine::AnimatorParaMix, static_cast<int>(rule.id));
    CurrentAnimator->SetInteger(FSMDefine::AnimatorParaProfession, m_layer);
    // A state that fades in leaves the weight to Fade, which raises it with the position.
    if (!m_fadesIn) CurrentAnimator->SetLayerWeight(m_layer, 1);
  } else {
    SetToState(rule.id);
  }
  SetLogicWord();
  CurrentActor.EnterAttackStatus();
}

void MixedState::Exit() {
  End();
  if (!CurrentAnimator) return;
  SetToState(ATTACK_IDLE);
  CurrentAnimator->SetInteger(FSMDefine::AnimatorParaMix, 0);
  CurrentAnimator->SetInteger(FSMDefine::AnimatorParaProfession, 0);
  // Without this the layer would go on covering the movement after the state has gone.
  CurrentAnimator->SetLayerWeight(m_layer, 0);
}

void MixedState::Execute() {
  if (std::exchange(m_inEnforce, false)) return;
  CheckPlayAudio();
  // The base layer is asked first. If neither layer plays the clip yet, nothing is decided on this
  // step.
  if (const auto position = PositionOn(0)) return ExecuteOnBody(*position);
  if (const auto position = PositionOn(m_layer)) ExecuteOverMovement(*position);
}

void MixedState::ExecuteOnBody(float position) {
  const bool ended = position > 1;
  if (ended && CurrentAnimator->IsInTransition()) {
    // An end seen during a blend is that of the play before this one.
    if (IsMoving()) return MoveOntoLayer(0, false);
    return CurrentAnimator->Play(Name, 0, 0.0f);
  }
  // A next step goes before the end of the clip, so that it can still be taken on the step where
  // the end is seen.
  if (TryNextStep(position)) return;
  if (ended) return ChangeTo(Stance());
  if (IsMoving()) MoveOntoLayer(position, true);
}

void MixedState::ExecuteOverMovement(float position) {
  const bool ended = position > 1;
  if (ended && IsMoving() && CurrentAnimator->IsInTransition(m_layer))
    return CurrentAnimator->Play(Name, m_layer, 0.0f);
  if (TryNextStep(position)) return;
  if (ended) return ChangeTo(Stance());
  if (IsMoving()) return Fade(position);
  // The actor has stopped. Reenter sets the parameters for the whole body, and the cut then
  // carries the clip on from the same position. This state is already current, so the machine does
  // not enter it a second time.
  Reenter(true);
  CurrentFSM.EnforceChangeState(rule.id, position, false);
}

void MixedState::MoveOntoLayer(float position, bool selfEnter) {
  // Goes first, because its Exit sets the layer's weight to 0, which Fade then has to raise.
  Reenter(selfEnter);
  CurrentAnimator->Play(Name, m_layer, position);
  CurrentAnimator->Play(ActorStatic::getStateStr(Stance()), 0, 0.0f);
  // At once, or the upper body would drop the clip for the two frames until the next step.
  Fade(position);
  m_inEnforce = true;
}

void MixedState::Reenter(bool selfEnter) {
  Exit();
  // The flag holds only while Enter runs, so that Enter can tell such a call from one by the
  // machine.
  m_selfEnter = selfEnter;
  Enter();
  m_selfEnter = false;
}

void MixedState::Fade(float position) const {
  const float fadingIn = m_fadesIn ? position / kMixThreshold : 1;
  const float fadingOut = (1 - position) / kMixThreshold;
  // At position 0.1 the weight is 0.1 / 0.2 = 0.5 if the state fades in, at 0.5 it is capped at 1,
  // and at 0.9 it is back to about 0.5. Callers pass positions up to 1, beyond which it would turn
  // negative.
  CurrentAnimator->SetLayerWeight(m_layer, std::min({fadingIn, fadingOut, 1.0f}));
}

// For subclasses to override. True means that the step has been dealt with, and the caller then
// does nothing more.
bool MixedState::TryNextStep(float) { return false; }

bool MixedState::IsMoving() const { return MovesForward() || MovesBack(); }

enumActorState MixedState::Stance() const {
  if (MovesForward()) return ATTACK_RUN;
  return MovesBack() ? WALK_BACK : ATTACK_IDLE;
}

void MixedState::SetLogicWord() const {
  // Forward is tested before back, as in Stance, so the word and the movement clip agree when both
  // flags are set.
  const auto word = MovesForward() ? m_words.moving : MovesBack() ? m_words.movingBack : m_words.standing;
  (LogicState().*word)();
}

}  // namespace kelm
