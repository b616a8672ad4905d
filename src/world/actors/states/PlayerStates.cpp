/*
 * Covers a player at rest, on the move and at work. Standing and running hand over to the combat
 * states when the main player is in a fight. Standing otherwise leads to LEISURE after a random
 * rest, and leisure draws one of two variants and finishes once it has played. Gathering marks its
 * activity in the logic state on entry and clears it on exit.
 */
#include "world/actors/states/PlayerStates.h"

#include "combat/autofight/FightHelper.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Random.h"
#include "world/actors/Actor.h"
#include "world/actors/Property.h"
#include "world/presentation/audio/AudioDefine.h"
#include "world/presentation/model/ActorRes.h"

namespace kelm {

using enum enumActorState;

namespace {

constexpr float kShortestRest = 10;  // seconds before leisure
constexpr float kLongestRest = 16;

// IsFightState counts for the main player alone, so other players are not moved into combat states
// from here.
bool IsFighting(const Actor& actor) { return actor.IsMain() && actor.IsFightState; }

bool IsInWorld(const Actor& actor) { return actor.getShowType() == enumActorShowType::SceneMap; }

FSMDefine::Extend DrawLeisure() {
  return Random::Value() < 0.5f ? FSMDefine::Extend::LEISURE01 : FSMDefine::Extend::LEISURE02;
}

}  // namespace

void PlayerStateIdle::Enter() {
  m_leisureTime.reset();
  AbstractState::Enter();
}

void PlayerStateIdle::Execute() {
  CheckPlayAudio();
  if (IsFighting(CurrentActor)) return ChangeTo(ATTACK_IDLE);
  if (CurrentActor.IsMain()) FightHelper::Inst().ClearStoredSkill();
  CommonExecute();
}

void PlayerStateIdle::CommonExecute() {
  if (!IsInWorld(CurrentActor) || !ClipHasEnded()) return;
  // Drawn when the clip is first found ended, not on entry. If that is at second 100 and 12 is
  // drawn, leisure may start after second 112.
  if (!m_leisureTime) m_leisureTime = Clock::RealTime() + Random::Range(kShortestRest, kLongestRest);
  if (Clock::RealTime() > *m_leisureTime) ChangeTo(LEISURE);
}

void PlayerStateLeisure::Enter() {
  AbstractState::Enter();
  SetExtend(DrawLeisure());
}

void PlayerStateLeisure::Execute() {
  CheckPlayAudio();
  const AnimatorState playing = CurrentAnimator->CurrentState();
  // Until the animator has reached a variant, the position belongs to some other clip and must not
  // end the state.
  const bool playsVariant = playing.IsName("leisure01") || playing.IsName("leisure02");
  if (playsVariant && playing.normalizedTime > 1) Finish();
}

void PlayerStateLeisure::Exit() {
  AbstractState::Exit();
  SetExtend(FSMDefine::Extend::NONE);
}

void PlayerStateRideLeisure::Enter() {
  AbstractState::Enter();
  SetExtend(DrawLeisure());
}

void PlayerStateRideLeisure::Execute() {
  CheckPlayAudio();
  if (CurrentAnimator->CurrentState().normalizedTime > 1) Finish();
}

void PlayerStateRun::Execute() {
  if (IsFighting(CurrentActor)) return ChangeTo(MovesForward() ? ATTACK_RUN : ATTACK_IDLE);
  AbstractState::Execute();
}

void PlayerStateWalkBack::Exit() {
  // Sets ToState from the movement instead of the rule. A player that still moves back gets no new
  // value here.
  End();
  if (MovesForward()) return SetToState(ATTACK_RUN);
  if (!MovesBack()) SetToState(ATTACK_IDLE);
}

void PlayerStateRoll::Enter() {
  // The row holds no sound, since it depends on the profession. It is set before the base entry
  // runs.
  audioId = AudioDefine::getRoll(CurrentActor.GetProperty()->prof());
  AbstractState::Enter();
}

void PlayerStatePower::Execute() {
  // The base Execute is skipped in the world, because the rule's ClipAndBlendOver would end the
  // pose there.
  if (IsInWorld(CurrentActor)) return CheckPlayAudio();
  AbstractState::Execute();
}

// Depends on the rule's id alone, so Exit clears the same activity that Enter set.
enumActorLogicState PlayerStateGather::Activity() const {
  if (rule.id == DIG) return enumActorLogicState::Dig;
  return rule.id == FISH ? enumActorLogicState::Fish : enumActorLogicState::Collect;
}

void PlayerStateGather::Enter() {
  AbstractState::Enter();
  LogicState().SetLogicState(Activity(), true);
  CurrentActor.GetRes()->_updateEbodyState(false);
}

void PlayerStateGather::Exit() {
  AbstractState::Exit();
  // What was collected may have brought a sound of its own.
  audioId = rule.sound.audioId;
  LogicState().SetLogicState(Activity(), false);
  // The animator may already be gone on exit, and then the model is left as it is.
  if (CurrentAnimator) CurrentActor.GetRes()->_updateEbodyState(true);
}

}  // namespace kelm
