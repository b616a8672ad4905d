/*
 * Turns each hit into a hurt record and passes it to SkillHurt at once; a UseSkillResult goes
 * there by a separate call.
 */
#include "combat/skills/stages/StageHitOn_Immediate.h"

#include "combat/skills/SkillDB.h"

namespace kelm {

StageHitOn_Immediate::StageHitOn_Immediate(const Ptr<SkillDB>& skilldb) : mSkillDB(skilldb), mSkillHurt(skilldb) {}

void StageHitOn_Immediate::EnterStage(uint64_t attackerId, Vec3 atkpos, const List<uint64_t>& allTargets, int index) {
  // Designated initialisers must keep the order in which CSkillHurtData declares its fields.
  Hit({.attackerId = attackerId, .atkpos = atkpos, .skillid = mSkillDB->id, .allTargets = allTargets, .index = index});
}

void StageHitOn_Immediate::Hit(const CSkillHurtData& hurt) { mSkillHurt.HurtBalance(hurt); }

void StageHitOn_Immediate::NetHit(const UseSkillResult& skillResult) { mSkillHurt.NetHurtBalance(skillResult); }

}  // namespace kelm
