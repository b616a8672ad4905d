/*
 * Shoots bullets at the cast's targets and ends the cast once all of them have arrived. EnterStage
 * fixes TotalBulletNum, OnAttack shoots all bullets at once for a single hit or one for each of
 * several, and the trace then calls Arriving as they fly. A bullet's index picks its target, its
 * Hited flag keeps it to one report, and HitCount counts arrivals.
 */
#include "combat/skills/stages/StageAttack_ThrowOut.h"

#include "combat/GameHelper.h"
#include "combat/skills/flight/Bullet.h"
#include "world/actors/Actor.h"

namespace kelm {

namespace {

Ptr<IThrowOutTrace> MakeTrace(const SkillDB& skill) {
  using enum enumThrowOutFixType;
  const bool homes = skill.menumCastFixType == enumCastFixType::CFT_Actor;
  // An actor aim follows the target's anchor, and the other aims fly to the cast's point.
  const FlightPlan plan = FlightPlan::BySpeed(homes ? TOFT_FixActor : TOFT_FixPoint, skill.flyspeed);
  if (skill.flytrace != 0) return New<ThrowOut_P2PCurve>(skill.flytrace, plan);
  return New<ThrowOut_P2PLine>(plan);
}

}  // namespace

StageAttack_ThrowOut::StageAttack_ThrowOut(const Ref<ISkill>& skill, const Ptr<SkillDB>& skilldb)
    : ThrowingStage(skill, skilldb, MakeTrace(*skilldb)) {}

void StageAttack_ThrowOut::EnterStage() {
  TotalBulletNum = mSkillDB->processtype == SkillProcess::Salvo ? CastTargets().Count() : TotalHitNum;
  // With several hits each shoots one bullet, and the cast must not wait for more than that.
  if (TotalHitNum > 1) TotalBulletNum = std::min(TotalBulletNum, TotalHitNum);
  if (TotalBulletNum == 0) return pSkill->AbortSkill();
  IAttackStage::EnterStage();
}

bool StageAttack_ThrowOut::OnAttack(bool ba, bool bl, float delayHit) {
  if (!IAttackStage::OnAttack(ba, bl, delayHit)) return false;
  // mnCount starts from 1 and the target index from 0. Returning false stops the hits once the
  // bullets are used up.
  if (!ba) return mnCount <= TotalBulletNum && Shoot(mnCount - 1);
  for (int index = 0; index < TotalBulletNum; ++index) {
    if (!Shoot(index)) return false;
  }
  return true;
}

bool StageAttack_ThrowOut::Shoot(int index) {
  const Ref<Actor> caster = pSkill->GetCaster();
  const Ref<Actor> target = CastTarget(index);
  if (!caster || !target) {
    pSkill->AbortSkill();
    return false;
  }
  const Ref<Node> anchor = target->GetAnchorTransForm(mSkillDB->behitanchor.GetOr(0));
  pThrowOutTrace->EnterStage(this, NewBullet(caster, index, mSkillDB->flyanchor), index + 1, CastPoint(), anchor);
  return true;
}

void StageAttack_ThrowOut::Arriving(const Ptr<Bullet>& bullet, int, Vec3 pos, bool arrived) {
  // Counted ahead of the returns below, because AllArrived compares this count with TotalBulletNum
  // and a bullet that reports nothing must count too.
  if (arrived) ++HitCount;
  if (bullet->Ignore) return bullet->Dispose();

  const Ref<Actor> caster = pSkill->GetCaster();
  const Ref<Actor> target = CastTarget(bullet->Index());
  if (!caster || !target) {
    bullet->Ignore = true;
    bullet->Hited = true;
    bullet->Dispose();
    return pSkill->AbortSkill();
  }
  if (target->IsMain() && target->IsDead()) {
    bullet->Ignore = true;
    if (arrived) bullet->Dispose();
    return;
  }
  // The hit is reported early, so that its result comes back as the bullet lands.
  if (caster->IsPlayerOwner() && !bullet->Hited && (arrived || IsWithinRoundTrip(pos, target))) {
    bullet->Hited = true;
    pSkill->Hit(caster->GetActorId(), caster->GetPosition(), {target->GetActorId()}, 0);
  }
  if (!arrived) return;
  bullet->Dispose();
  ShowEffect(mSkillDB->hiteffect, mSkillDB->hiteffectspan, target->GetPosition());
}

bool StageAttack_ThrowOut::IsWithinRoundTrip(Vec3 pos, const Ref<Actor>& target) const {
  // Without a speed there is no remaining time to work out, so the hit waits for the arrival.
  // Otherwise a bullet 6 away at a speed of 12 has 0.5 left, and it is reported early if
  // GetHitPoint turns that into a negative value.
  if (mSkillDB->flyspeed <= 0) return false;
  return GameHelper::GetHitPoint(Distance(pos, target->GetPosition()) / mSkillDB->flyspeed) < 0;
}

void StageAttack_ThrowOut::AllArrived() {
  if (HitCount == TotalBulletNum) pSkill->Remain();
}

}  // namespace kelm
