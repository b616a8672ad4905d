// A chain of strikes on the targets in turn. After each the caster dashes past its target, and the end of that dash
// brings the next.
#pragma once

#include "combat/skills/stages/IAttackStage.h"

namespace kelm {

class StageAttack_ImmediateMulti : public IAttackStage {
 public:
  using IAttackStage::IAttackStage;
  void EnterStage() override;
  // Whether a buff keeps the actor from going on.
  static bool BuffBreak(const Ref<Actor>& actor);

 private:
  bool OnAttack(bool ba, bool bl, float delayHit) override;
  void IntervalMove() override;
  void MoveArrived() override;
  void Strike(const Ref<Actor>& caster, const Ref<Actor>& target, float delayHit);
  static bool IsStopped(const Ref<Actor>& caster);
  Vec3 FirstSeenAt(int index) const;
  void LeaveAfterimage(const Ref<Actor>& caster) const;

  List<Vec3> Cache;  // Where the targets stood when the chain began.
};

}  // namespace kelm
