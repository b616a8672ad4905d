// Keeps a cast's targets and point. What the skill needs follows from its range type alone.
#pragma once

#include "combat/skills/ISkill.h"

namespace kelm {

class StageCastSkill : public ICastSkillStage {
 public:
  StageCastSkill(const Ref<ISkill>& skill, const Ptr<SkillDB>& skilldb);

  void EnterStage() override;
  void ExitStage() override;
  void Prepare() override;
  void Dispose() override;

  void SetParam(const std::optional<List<uint64_t>>& multi, Vec3 selpos) override;
  // Hands out the stage's own list, not a copy: a caller's changes stay until SetParam replaces it
  // or the stage is left or disposed.
  List<uint64_t>& GetParamActor() override { return multiTarget; }
  Vec3 GetParamPos() const override { return mSelpos; }

  bool NeedSelectActor() const override;
  bool NeedSelectPoint() const override;
  bool NeedSelectDirection() const override;
  bool NeedSelectPointScopeActors() const override;
  bool NeedSelfScope() const override;
  bool NeedSelf() const override;
  bool NeedMultiPoint() const override;

 private:
  Ref<ISkill> pSkill;
  Ptr<SkillDB> mSkillDB;
  List<uint64_t> multiTarget;
  // Outlives ExitStage and Dispose, which clear only multiTarget, so GetParamPos gives the last
  // point until SetParam runs again.
  Vec3 mSelpos{0};
};

}  // namespace kelm
