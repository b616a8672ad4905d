// What the skills ask of the rules of combat. This file goes when those are built.
#include "combat/ActorSkill.h"
#include "combat/AttackLib.h"
#include "combat/GameHelper.h"
#include "combat/autofight/FightHelper.h"
#include "combat/numbers/DamageNumMgr.h"
#include "combat/targets/TargetSearch.h"

namespace kelm {

using Actors = TargetSearch::Actors;

void GameHelper::SkillWarning(const Ref<Actor>&, Vec3, uint32_t, const List<Vector3PB>&) {}
// False for every pair of actors, so a caller that asks first finds no one to hit.
bool GameHelper::BeatenAble(const Ref<Actor>&, const Ref<Actor>&, bool, bool) { return false; }
// Null means no target was chosen, whatever the skill or range.
Ref<Actor> GameHelper::AutoLockRightSkillTarget(const Ref<Actor>&, const Ptr<SkillDB>&, float, bool) { return {}; }
bool GameHelper::IsUnavailable(const Ref<Actor>&) { return false; }
// Passes the configured delay through unchanged: 0.3 in gives 0.3 out.
float GameHelper::GetHitPoint(float configDelayHit) { return configDelayHit; }
// True only when there is no actor, so a null reference counts as shielded and every existing
// actor has its effects shown.
bool FightHelper::ShieldingEffect(const Ref<Actor>& actor) const { return !actor; }
bool FightHelper::InAutoFightNormal() const { return false; }
void FightHelper::AutoFightNormal() {}
bool FightHelper::ActorInRadius(const Ref<Actor>&, float, Vec3) { return false; }
// False, unlike DoSkill, so the caller learns that no ball was cast.
bool ActorSkill::DoMagicBallSkill(const Ref<Actor>&) { return false; }
void AttackLib::Add(uint64_t) {}
// False even for an ID just passed to Add, which stores nothing.
bool AttackLib::IsContain(uint64_t) const { return false; }
// Returns true so that startup can go on, though there is nothing to prepare.
bool DamageNumMgr::Init() { return true; }
bool DamageNumMgr::UnInit() { return true; }
void DamageNumMgr::ShowDamage(enumDamageType, int, const Ref<Actor>&, bool) {}
// This search and the four others return an empty list whatever the area, count or filters, so
// callers must handle having no first element.
Actors TargetSearch::Search(bool, Vec3, float, int, bool, bool, bool, bool) const { return {}; }
Actors TargetSearch::Search(enumSceneSpriteType, Vec3, float, int, bool, bool, bool, bool) const { return {}; }
Actors TargetSearch::SearchDead(enumSceneSpriteType, Vec3, float, int, bool, bool) const { return {}; }
Actors TargetSearch::SearchRect(bool, Vec3, Vec3, float, float, int, bool, bool, bool) const { return {}; }
Actors TargetSearch::SearchSector(bool, Vec3, Vec3, float, float, int, bool, bool, bool) const { return {}; }

}  // namespace kelm
