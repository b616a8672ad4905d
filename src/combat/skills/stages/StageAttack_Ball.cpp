/*
 * Passes the first target to the caster's SBall, which then calls back as the thrower's client.
 * Each AllArrived raises HitCount until kBallCount ends the cast, and Abandoned aborts it.
 */
#include "combat/skills/stages/StageAttack_Ball.h"

#include "combat/effects/SkillBall.h"
#include "world/actors/Actor.h"

namespace kelm {

void StageAttack_Ball::EnterStage() {
  HitCount = 0;
  DoAttack();
}

void StageAttack_Ball::DoAttack() {
  const Ref<Actor> caster = pSkill->GetCaster();
  if (!caster || !caster->SBall || CastTargets().IsEmpty()) return pSkill->AbortSkill();
  caster->SBall->DoAttack(this, CastTargets().First());
}

void StageAttack_Ball::AllArrived() {
  const Ref<Actor> caster = CasterOrAbort();
  if (!caster) return;
  if (caster->IsMain()) Hit(caster);
  // Reporting is for the main actor alone, but the count runs for every caster, so that the casts
  // of others end as well.
  if (++HitCount == SkillBall::kBallCount) pSkill->Remain();
}

void StageAttack_Ball::Abandoned() { pSkill->AbortSkill(); }

void StageAttack_Ball::Hit(const Ref<Actor>& attacker) {
  if (CastTargets().IsEmpty()) return pSkill->AbortSkill();
  pSkill->Hit(attacker->GetActorId(), attacker->GetPosition(), CastTargets(), 0);
}

}  // namespace kelm
