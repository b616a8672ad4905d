// Reports each hit as it happens.
#pragma once

#include "combat/skills/SkillHurt.h"
#include "combat/skills/stages/IOneHit.h"

namespace kelm {

class StageHitOn_Immediate : public IOneHit {
 public:
  explicit StageHitOn_Immediate(const Ptr<SkillDB>& skilldb);

  void EnterStage(uint64_t attackerId, Vec3 atkpos, const List<uint64_t>& allTargets, int index) override;
  // EnterStage ends here, and a caller with a ready record may come in directly; NetHit bypasses
  // it.
  void Hit(const CSkillHurtData& hurt);
  void NetHit(const UseSkillResult& skillResult) override;

 private:
  // Must not be null: EnterStage reads the skill's id from it for each hit.
  Ptr<SkillDB> mSkillDB;
  SkillHurt mSkillHurt;
};

}  // namespace kelm
