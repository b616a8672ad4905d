/*
 * Launches one bullet after the base has played the hit, and lets its flight decide how long the
 * cast lasts. Arriving disposes of the bullet at the end, and AllArrived moves the skill on. No
 * targets are searched or reported here.
 */
#include "combat/skills/stages/StageAttack_MoveAOE.h"

#include "combat/skills/flight/Bullet.h"
#include "core/time/GameTimer.h"
#include "world/actors/Actor.h"

namespace kelm {

StageAttack_MoveAOE::StageAttack_MoveAOE(const Ref<ISkill>& skill, const Ptr<SkillDB>& skilldb)
    : ThrowingStage(skill, skilldb,
                    New<ThrowOut_P2PLine>(FlightPlan::BySpeed(enumThrowOutFixType::TOFT_FixPoint, skilldb->flyspeed))) {
}

bool StageAttack_MoveAOE::OnAttack(bool ba, bool bl, float delayHit) {
  if (!IAttackStage::OnAttack(ba, bl, delayHit)) return false;
  // One wave is the whole attack, so no later hit may launch another.
  GameTimer::Inst().FreeTimer(mAttackTimeUnit);
  const Ref<Actor> caster = pSkill->GetCaster();
  const Ptr<Bullet> bullet = NewBullet(caster, 0, mSkillDB->flyanchor);
  // The facing is normalised, so scope alone sets the length: a scope of 8 ends the flight 8 from
  // where the bullet starts.
  pThrowOutTrace->EnterStage(this, bullet, 1,
                             bullet->GetPosition() + Normalized(caster->GetForwad()) * mSkillDB->scope);
  return true;
}

void StageAttack_MoveAOE::Arriving(const Ptr<Bullet>& bullet, int, Vec3, bool arrived) {
  if (arrived) bullet->Dispose();
}

void StageAttack_MoveAOE::AllArrived() { pSkill->Remain(); }

}  // namespace kelm
