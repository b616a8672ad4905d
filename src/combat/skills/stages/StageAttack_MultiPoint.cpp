/*
 * Shows one effect for each point in rangetypevalues at every hit, and ends the cast with the last
 * hit.
 */
#include "combat/skills/stages/StageAttack_MultiPoint.h"

#include "world/actors/Actor.h"

namespace kelm {

// An angle, a distance and a radius.
constexpr int kValuesPerPoint = 3;

bool StageAttack_MultiPoint::OnAttack(bool ba, bool bl, float delayHit) {
  if (!IAttackStage::OnAttack(ba, bl, delayHit)) return false;
  const Ref<Actor> caster = pSkill->GetCaster();
  const Vec3 ahead = Normalized(Flat(caster->GetForwad()));
  const List<float>& values = mSkillDB->rangetypevalues;
  // Values of 90, 5 and 2 put an effect 5 from the caster, turned by 90 from its facing; the
  // radius isn't used here. An incomplete group at the end is skipped.
  for (int first = 0; first + kValuesPerPoint <= values.Count(); first += kValuesPerPoint) {
    const Vec3 offset = AngleAxis(values[first], kUp) * ahead * values[first + 1];
    ShowEffect(mSkillDB->flyeffect, mSkillDB->flyeffectspan, caster->GetPosition() + offset);
  }
  if (++HitCount == TotalHitNum) pSkill->Remain();
  return true;
}

}  // namespace kelm
