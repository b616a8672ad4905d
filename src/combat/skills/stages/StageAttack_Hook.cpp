/*
 * Plays a single hit that lasts as long as the hook is out. OnAttack creates the hook's effect and
 * puts a SkillHook on it, which calls back Hit with the actors it caught and AllArrived when it is
 * done. HookBeh stays unset until then, so UpdateData and Dispose check it. Both the return of the
 * hook and Dispose set BreakSkill, which lets the caster go.
 */
#include "combat/skills/stages/StageAttack_Hook.h"

#include "combat/autofight/FightHelper.h"
#include "world/actors/Actor.h"
#include "world/actors/Property.h"
#include "world/actors/RoleVocation.h"
#include "world/presentation/EffectMgr.h"
#include "world/presentation/model/ResAnchor.h"

namespace kelm {

void StageAttack_Hook::EnterStage() {
  mnCount = 1;
  // Called directly, without the base's EnterStage, as the one hit is both the only and the last.
  OnAttack(true, true, mSkillDB->damagetimes.First());
}

bool StageAttack_Hook::OnAttack(bool ba, bool bl, float delayHit) {
  if (!IAttackStage::OnAttack(ba, bl, delayHit)) return false;
  const Ref<Actor> caster = pSkill->GetCaster();
  // Kept for Hit, which runs later and reports the place of the throw even if the caster has moved
  // since.
  ReleasePos = caster->GetPosition();

  const bool hidden = FightHelper::Inst().ShieldingEffect(caster);
  const bool isArcher = static_cast<RoleVocation>(caster->GetProperty()->prof()) == RoleVocation::Shooter;
  const Vec3 hand = caster->GetAnchor(isArcher ? static_cast<int>(enumResAnchor::hand_R) : mSkillDB->flyanchor);
  const Ref<Effect> effect =
      EffectMgr::Inst().CreateEffect(hidden ? "" : mSkillDB->flyeffect, hand, Effect::kUntilRemoved);
  effect->LookDirection(caster->GetForwad());

  const Vec3 end = ReleasePos + Normalized(caster->GetForwad()) * mSkillDB->rangetypevalues.GetOr(0);
  // The second value is a width, so half of it is the radius: values of 12 and 3 throw the hook 12
  // ahead with a radius of 1.5.
  const float radius = mSkillDB->rangetypevalues.GetOr(1) / 2;
  HookBeh = effect->gameObject()->AddComponent<SkillHook>();
  HookBeh->Init(this, this, end, mSkillDB->flyspeed, effect, radius, caster->IsMain(), hidden);
  return true;
}

void StageAttack_Hook::Hit(const List<Ref<Actor>>& targets) {
  List<uint64_t> ids;
  for (const Ref<Actor>& target : targets) ids.Add(target->GetActorId());
  pSkill->Hit(pSkill->GetCasterId(), ReleasePos, ids, 0);
}

void StageAttack_Hook::AllArrived() {
  const Ref<Actor> caster = CasterOrAbort();
  if (!caster) return;
  pSkill->Remain();
  caster->BreakSkill = true;
}

void StageAttack_Hook::UpdateData() {
  if (HookBeh) HookBeh->BeSimulateCollision = true;
}

void StageAttack_Hook::Dispose() {
  IAttackStage::Dispose();
  if (HookBeh) HookBeh->Dispose();
  // No hook will come back to release the caster.
  if (const Ref<Actor> caster = pSkill->GetCaster()) caster->BreakSkill = true;
}

}  // namespace kelm
