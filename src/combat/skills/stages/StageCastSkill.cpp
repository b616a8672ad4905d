/*
 * Holds the targets and the point handed over for a cast, and answers what kind of aim the skill
 * needs. SetParam fills them, entering the stage prepares the skill, and leaving or disposing
 * drops the targets. The answers come from the skill's data, not from what SetParam stored.
 */
#include "combat/skills/stages/StageCastSkill.h"

namespace kelm {

using enum SkillDB::SkillAttackMode;

StageCastSkill::StageCastSkill(const Ref<ISkill>& skill, const Ptr<SkillDB>& skilldb)
    : pSkill(skill), mSkillDB(skilldb) {}

void StageCastSkill::EnterStage() {
  if (!pSkill->GetCaster()) return pSkill->AbortSkill();
  Prepare();
}

void StageCastSkill::ExitStage() { multiTarget.Clear(); }

void StageCastSkill::Prepare() { pSkill->Prepare(); }

void StageCastSkill::Dispose() { multiTarget.Clear(); }

void StageCastSkill::SetParam(const std::optional<List<uint64_t>>& multi, Vec3 selpos) {
  // A missing list keeps the targets already held, while an empty one clears them; the point is
  // overwritten either way.
  if (multi) multiTarget = *multi;
  mSelpos = selpos;
}

bool StageCastSkill::NeedSelectActor() const { return mSkillDB->GetSkillAttackMode() == SINGLE_L; }

bool StageCastSkill::NeedSelectPoint() const { return mSkillDB->GetSkillAttackMode() == POINTSCOPE_NL; }

bool StageCastSkill::NeedSelectDirection() const { return mSkillDB->GetSkillAttackMode() == DIRECTION_NL; }

bool StageCastSkill::NeedSelectPointScopeActors() const { return mSkillDB->GetSkillAttackMode() == POINTSCOPE_L; }

bool StageCastSkill::NeedSelfScope() const { return mSkillDB->GetSkillAttackMode() == SELFSCOPE_NL; }

bool StageCastSkill::NeedSelf() const { return mSkillDB->rangetype == SkillRange::Self; }

bool StageCastSkill::NeedMultiPoint() const {
  return mSkillDB->rangetype == SkillRange::SetPoints || mSkillDB->rangetype == SkillRange::ServerPoints;
}

}  // namespace kelm
