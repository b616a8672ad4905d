// The one kind of skill object. The skill's process type chooses its attack stage.
#pragma once

#include "combat/skills/ISkill.h"

namespace kelm {

class UniversalSkill : public ISkill {
 public:
  // The seconds from the end of a cast until its object is free.
  static constexpr float kLingerTime = 4;

  explicit UniversalSkill(int skillid);

  float CastSkill(uint64_t attacker) override;
  float CastSkill(uint64_t attacker, const List<uint64_t>& multiTarget) override;
  float CastSkill(uint64_t attacker, Vec3 selpos) override;
  bool needStopMove(const Ref<Actor>& attacker) const;

  bool Prepare() override;
  bool Attack() override;
  bool Hit(uint64_t attackerId, Vec3 atkpos, const List<uint64_t>& allTargets, int index) override;
  bool Remain() override;
  void AbortSkill() override;
  void BreakSkill() override;
  void UpdateData() override;
  void GC() override;

 private:
  Ptr<IAttackStage> MakeAttackStage();
  void Begin(uint64_t attacker, enumCastFixType form, const std::optional<List<uint64_t>>& targets, Vec3 point);
  // False if there is no cast to end, or it is ending already.
  bool BeginToEnd();
  void AbortStages();
};

}  // namespace kelm
