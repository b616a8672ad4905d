/*
 * Runs a player's attacks, skills, flinches and combat stances. Attacks, skills and flinches build
 * on MixedState and mostly differ in the logic words they pass to it. PlayerStateSkill03 and
 * PlayerStateStone can be held: they clear the actor's BreakSkill on entry, wait for it to be set,
 * and set it again on exit. The stances follow IsFightState for the main player, and for others a
 * clock that starts on entry.
 */
#include "world/actors/states/PlayerCombatStates.h"

#include "combat/ActorSkill.h"
#include "combat/autofight/FightHelper.h"
#include "engine/scene/Clock.h"
#include "world/actors/Actor.h"
#include "world/actors/ActorLogicState.h"
#include "world/actors/Property.h"
#include "world/actors/RoleVocation.h"

namespace kelm {

using enum enumActorState;

namespace {

using Logic = ActorLogicState;

constexpr MixedState::LogicWords kAttacking{&Logic::ToAttack, &Logic::ToMoveAttack, &Logic::ToMoveBackAttack};
constexpr MixedState::LogicWords kCasting{&Logic::ToAttackSkill, &Logic::ToMoveAttackSkill,
                                          &Logic::ToMoveBackAttackSkill};
constexpr MixedState::LogicWords kFlinching{&Logic::ToIdle, &Logic::ToMove, &Logic::ToMoveBack};

// The play position after which the next step may start.
constexpr float kComboPoint = 0.5f;

}  // namespace

// The last argument is true for ATTACK alone, so the later steps do without the fade.
PlayerStateAttack::PlayerStateAttack(IFSM& machine, const StateRule& stateRule)
    : MixedState(machine, stateRule, kAttacking, stateRule.id == ATTACK) {}

// A change of layer enters the state again, and IsSelfEnter keeps that from casting the step's
// skill a second time.
void PlayerStateAttack::Enter() {
  MixedState::Enter();
  // The first step is entered by its skill. The others are entered here, and bring their skills with them.
  if (rule.id != ATTACK && !IsSelfEnter()) CastStepSkill();
}

void PlayerStateAttack::CastStepSkill() const {
  ActorSkill& skills = *CurrentActor.GetActorSkill();
  // Enter keeps ATTACK out, so the other step here is ATTACK02. A step skill of 0 falls back to
  // attackSkillId.
  const int stepSkill = rule.id == ATTACK01 ? skills.attack01SkillId : skills.attack02SkillId;
  skills.DoRelationSkill(stepSkill != 0 ? stepSkill : skills.attackSkillId);
}

bool PlayerStateAttack::TryNextStep(float position) {
  // ATTACK02 has no `then`, which ends the chain. AttackCombo is asked last, and only past the
  // combo point: not at 0.5, but at 0.51.
  if (rule.then == None || position <= kComboPoint || !CurrentActor.AttackCombo()) return false;
  Finish();
  return true;
}

PlayerStateSkill::PlayerStateSkill(IFSM& machine, const StateRule& stateRule)
    : MixedState(machine, stateRule, kCasting) {}

void PlayerStateSkill03::Enter() {
  m_mix = static_cast<RoleVocation>(CurrentActor.GetProperty()->prof()) != RoleVocation::Warrior;
  if (m_mix) return MixedState::Enter();
  NotMixEnter();
}

void PlayerStateSkill03::NotMixEnter() {
  AbstractState::Enter();
  CurrentActor.NoMixSkillMove = true;
  // Exit leaves this flag true, so without the reset the next hold would end on its first Execute.
  CurrentActor.BreakSkill = false;
  SetLogicWord();
  CurrentActor.EnterAttackStatus();
}

void PlayerStateSkill03::Execute() {
  if (m_mix) return MixedState::Execute();
  NotMixExecute();
}

void PlayerStateSkill03::NotMixExecute() {
  CheckPlayAudio();
  if (CurrentActor.BreakSkill) ChangeTo(Stance());
}

// Resets the flags after a mixed entry too, although only NotMixEnter changes them on the way in.
void PlayerStateSkill03::Exit() {
  MixedState::Exit();
  CurrentActor.NoMixSkillMove = false;
  CurrentActor.BreakSkill = true;
}

PlayerStateAttackAttacked::PlayerStateAttackAttacked(IFSM& machine, const StateRule& stateRule)
    : MixedState(machine, stateRule, kFlinching) {}

void PlayerStateStone::Enter() {
  AbstractState::Enter();
  // A continued skill starts with the flag cleared and waits for it. Otherwise the end of the clip
  // decides.
  CurrentActor.BreakSkill = !CurrentActor.InContinuedSkill;
}

void PlayerStateStone::Execute() {
  CheckPlayAudio();
  if (CurrentActor.InContinuedSkill ? CurrentActor.BreakSkill : ClipHasEnded()) Finish();
}

void PlayerStateStone::Exit() {
  AbstractState::Exit();
  // The mark serves one pose only, and has to be set again before the next one that is to be held.
  CurrentActor.InContinuedSkill = false;
  CurrentActor.BreakSkill = true;
}

void CombatStance::Enter() {
  AbstractState::Enter();
  // Each stance starts its own clock, so going from ATTACK_RUN to ATTACK_IDLE begins the wait
  // afresh.
  m_initTime = Clock::RealTime();
}

bool CombatStance::HasCalmedDown() const { return Clock::RealTime() - m_initTime > Actor::ExitAttackStatusTime; }

void PlayerStateAttackIdle::Execute() {
  CheckPlayAudio();
  if (!CurrentActor.IsMain()) return CommonExecute();
  // The main player stays in this state for as long as the fight lasts. Once it is over, the
  // stored skill is dropped at once, but the change to IDLE waits for the clip.
  if (CurrentActor.IsFightState) return FightHelper::Inst().RelStoredSkill();
  FightHelper::Inst().ClearStoredSkill();
  if (ClipHasEnded()) ChangeTo(IDLE);
}

void PlayerStateAttackIdle::CommonExecute() {
  if (HasCalmedDown() && ClipHasEnded()) ChangeTo(IDLE);
}

void PlayerStateAttackRun::Execute() {
  CheckPlayAudio();
  if (!CurrentActor.IsMain()) return CommonExecute();
  // The end of the fight is tested before the movement, so the player goes straight to RUN or IDLE
  // without passing through ATTACK_IDLE.
  if (!CurrentActor.IsFightState) return ChangeTo(MovesForward() ? RUN : IDLE);
  if (!MovesForward()) ChangeTo(ATTACK_IDLE);
}

void PlayerStateAttackRun::CommonExecute() {
  if (!MovesForward()) return ChangeTo(ATTACK_IDLE);
  if (HasCalmedDown()) ChangeTo(RUN);
}

// Sets ToState by the way the player moves instead of by the rule. While it still moves forwards,
// nothing is set here.
void PlayerStateAttackRun::Exit() {
  End();
  if (!MovesForward()) SetToState(MovesBack() ? WALK_BACK : ATTACK_IDLE);
}

}  // namespace kelm
