/*
 * Each hit is first played by the base stage, and then the caster's owner decides the path. For
 * the player's own cast, Hit searches the targets and reports them, directly or from a timer, and
 * the cast moves on once HitCount reaches TotalHitNum. For other casters WatchHit reports nothing
 * and just waits for the last hit. The shield and channelled stages share the caster's BreakSkill
 * flag: setting it releases the pose, and the channelled stage also reads it to stop.
 */
#include "combat/skills/stages/ImmediateStages.h"

#include "combat/GameHelper.h"
#include "core/time/GameTimer.h"
#include "world/actors/Actor.h"

namespace kelm {

bool StageAttack_Immediate::OnAttack(bool ba, bool bl, float delayHit) {
  if (!IAttackStage::OnAttack(ba, bl, delayHit)) return false;
  const Ref<Actor> caster = pSkill->GetCaster();
  if (!caster->IsPlayerOwner()) {
    WatchHit(caster);
  } else if (const float delay = ReportDelay(delayHit); delay > 0) {
    // Hit is virtual, so the timer runs the override of a derived stage too.
    GameTimer::Inst().AddCallBack({this, &StageAttack_Immediate::Hit}, delay);
  } else {
    Hit();
  }
  return true;
}

float StageAttack_Immediate::ReportDelay(float delayHit) const {
  return mSkillDB->beforeHit == 1 ? GameHelper::GetHitPoint(delayHit) : delayHit;
}

void StageAttack_Immediate::Hit() {
  const Ref<Actor> caster = CasterOrAbort();
  if (!caster) return;
  const std::optional<List<uint64_t>> targets = HitTargets(caster);
  // A search that can't run ends the cast, but an empty list is still reported and counted.
  if (!targets) {
    OnEnding(caster);
    return pSkill->AbortSkill();
  }
  pSkill->Hit(caster->GetActorId(), caster->GetPosition(), *targets, HitCount);
  // The report carries the count before it is raised: with a TotalHitNum of 3 the hits go out as
  // 0, 1 and 2, and the third ends the cast.
  if (++HitCount != TotalHitNum) return;
  OnEnding(caster);
  pSkill->Remain();
}

void StageAttack_Immediate::WatchHit(const Ref<Actor>&) {
  if (BL) pSkill->Remain();
}

void StageAttack_Immediate::OnEnding(const Ref<Actor>&) {}

void StageAttack_Shield::OnEnding(const Ref<Actor>& caster) { caster->BreakSkill = true; }

void StageAttack_Shield::Dispose() {
  if (const Ref<Actor> caster = pSkill->GetCaster()) OnEnding(caster);
  StageAttack_Immediate::Dispose();
}

float StageAttack_ImmediateHit::ReportDelay(float delayHit) const { return delayHit; }

void StageAttack_ImmediateHit::Hit() {
  // Checked again here because the caster may have left the pose while the hit's delay ran.
  const Ref<Actor> caster = pSkill->GetCaster();
  if (caster && caster->BreakSkill) return pSkill->AbortSkill();
  StageAttack_Shield::Hit();
}

void StageAttack_ImmediateHit::WatchHit(const Ref<Actor>& caster) {
  if (caster->BreakSkill) return pSkill->AbortSkill();
  if (!BL) return;
  // Hit doesn't run for these casters, so the flag that OnEnding would set is set here.
  caster->BreakSkill = true;
  pSkill->Remain();
}

}  // namespace kelm
