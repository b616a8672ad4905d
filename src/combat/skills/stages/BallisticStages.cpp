/*
 * Shoots one shell for each hit of the attack. OnAttack fires at once or after the hit's delay,
 * and Shoot hands the shell to the flight trace, which calls back here: Arriving counts the
 * landings and shows the bursts, and AllArrived calls Remain once every hit has landed.
 */
#include "combat/skills/stages/BallisticStages.h"

#include "combat/skills/flight/Bullet.h"
#include "core/time/GameTimer.h"
#include "world/actors/Actor.h"
#include "world/presentation/model/ResAnchor.h"

namespace kelm {

StageAttack_BallisticAOE::StageAttack_BallisticAOE(const Ref<ISkill>& skill, const Ptr<SkillDB>& skilldb)
    : ThrowingStage(skill, skilldb,
                    New<ThrowOut_P2PLine>(FlightPlan::BySpeed(enumThrowOutFixType::TOFT_FixPoint, skilldb->flyspeed))) {
}

bool StageAttack_BallisticAOE::OnAttack(bool, bool, float delayHit) {
  // Taken now, because mnCount may have moved on when a delayed shot fires.
  const int index = mnCount - 1;
  if (delayHit > 0) {
    GameTimer::Inst().AddCallBack({this, [this, index] { Shoot(index); }}, delayHit);
  } else {
    Shoot(index);
  }
  return true;
}

std::optional<Vec3> StageAttack_BallisticAOE::EndPoint(int) const { return CastPoint(); }

void StageAttack_BallisticAOE::Shoot(int index) {
  const Ref<Actor> caster = pSkill->GetCaster();
  const std::optional<Vec3> end = EndPoint(index);
  if (!caster || !end) return pSkill->AbortSkill();

  const enumResAnchor muzzle = index % 2 == 0 ? enumResAnchor::mouth : enumResAnchor::mouth2;
  const Ptr<Bullet> bullet = NewBullet(caster, index, static_cast<int>(muzzle));
  bullet->LookPoint(*end);
  // The index starts at 0, but flights number their shots from 1.
  pThrowOutTrace->EnterStage(this, bullet, index + 1, *end);
  PlayAtkAudio(caster);
  if (mSkillDB->shakecond == SkillShake::OnAttack) ShakeAfter(mSkillDB->shakedelay);
}

void StageAttack_BallisticAOE::Arriving(const Ptr<Bullet>& bullet, int, Vec3 pos, bool arrived) {
  if (!arrived) return;
  ++HitCount;
  bullet->Dispose();
  ShowEffect(mSkillDB->atkeffect.GetOr(0), mSkillDB->atkeffectspan, pos);
}

void StageAttack_BallisticAOE::AllArrived() {
  // Between two delayed shells the trace can run empty and report too early; such a call is passed
  // over.
  if (HitCount == TotalHitNum) pSkill->Remain();
}

std::optional<Vec3> StageAttack_BallisticMultiAOE::EndPoint(int index) const {
  // With fewer points than hits, this shell has none, and Shoot aborts the skill.
  if (!pSkill->NetPoints.HasIndex(index)) return std::nullopt;
  return pSkill->NetPoints[index];
}

}  // namespace kelm
