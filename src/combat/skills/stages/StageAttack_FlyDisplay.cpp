/*
 * Adds a display to the hits of StageAttack_Immediate, which still searches, reports and ends the
 * cast. EnterStage starts those hits first and then, by displayprocess, places one effect or
 * launches one bullet. The bullet comes back through Arriving, which only shows the impact and
 * reports no hit.
 */
#include "combat/skills/stages/StageAttack_FlyDisplay.h"

#include "combat/skills/flight/Bullet.h"
#include "world/actors/Actor.h"

namespace kelm {

namespace {

// The values of `displayprocess`.
enum : int { AtAim = 1, AtCaster = 2, InFlight = 3 };

Ptr<IThrowOutTrace> MakeTrace(const SkillDB& skill) {
  constexpr auto kFix = enumThrowOutFixType::TOFT_FixPoint;
  if (skill.flytrace != 0) return New<ThrowOut_P2PCurve>(skill.flytrace, FlightPlan::ByTime(kFix, skill.flytime));
  return New<ThrowOut_P2PLine>(FlightPlan::ByTime(kFix, skill.flytime));
}

}  // namespace

StageAttack_FlyDisplay::StageAttack_FlyDisplay(const Ref<ISkill>& skill, const Ptr<SkillDB>& skilldb)
    : ThrowingStage(skill, skilldb, MakeTrace(*skilldb)) {}

// Only 1 to 3 count as a display; 0 or 4, for example, gives false.
bool StageAttack_FlyDisplay::HasDisplay(const SkillDB& skill) {
  return skill.displayprocess >= AtAim && skill.displayprocess <= InFlight;
}

void StageAttack_FlyDisplay::EnterStage() {
  const Ref<Actor> caster = CasterOrAbort();
  if (!caster) return;
  StageAttack_Immediate::EnterStage();
  const std::optional<Vec3> point = DisplayPoint(caster);
  if (!point) return pSkill->AbortSkill();

  const SkillDB& skill = *mSkillDB;
  if (skill.displayprocess == AtAim) {
    ShowEffectAhead(skill.flyeffect, skill.flyeffectspan, *point);
  } else if (skill.displayprocess == AtCaster) {
    ShowEffectAhead(skill.flyeffect, skill.flyeffectspan, caster->GetAnchor(skill.flyanchor));
  } else if (skill.displayprocess == InFlight) {
    Launch(caster, *point);
  }
}

// A point aim gives the chosen point and a direction aim the caster's own position. Any other aim
// uses the first target. An empty list still yields a value, so the cast goes on, whereas a listed
// target that has left yields nothing and EnterStage aborts.
std::optional<Vec3> StageAttack_FlyDisplay::DisplayPoint(const Ref<Actor>& caster) const {
  if (mSkillDB->menumCastFixType == enumCastFixType::CFT_Point) return CastPoint();
  if (mSkillDB->menumCastFixType == enumCastFixType::CFT_Dir) return caster->GetPosition();
  if (CastTargets().IsEmpty()) return kZero;
  if (const Ref<Actor> target = CastTarget(0)) return target->GetPosition();
  return std::nullopt;
}

void StageAttack_FlyDisplay::Launch(const Ref<Actor>& caster, Vec3 point) {
  const Ptr<Bullet> bullet = NewBullet(caster, 0, mSkillDB->flyanchor);
  const bool toPoint = mSkillDB->menumCastFixType == enumCastFixType::CFT_Point;
  // Without a point aim the flight runs flydis along the caster's facing, measured from the bullet
  // and not from the caster's feet. From (2, 1, 3), facing (0, 0, 1) with a flydis of 10, it ends
  // at (2, 1, 13).
  const Vec3 end = toPoint ? point : bullet->GetPosition() + caster->GetForwad() * mSkillDB->flydis;
  pThrowOutTrace->EnterStage(this, bullet, 1, end);
}

void StageAttack_FlyDisplay::Arriving(const Ptr<Bullet>& bullet, int, Vec3 pos, bool arrived) {
  // Calls made during the flight need nothing. Only the arrival removes the bullet and shows the
  // hit effect.
  if (!arrived) return;
  bullet->Dispose();
  ShowEffect(mSkillDB->hiteffect, mSkillDB->hiteffectspan, pos);
}

}  // namespace kelm
