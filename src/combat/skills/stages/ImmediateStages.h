// The attack stages that show each hit at once, and report its targets after the hit's delay.
#pragma once

#include "combat/skills/stages/IAttackStage.h"

namespace kelm {

class StageAttack_Immediate : public IAttackStage {
 public:
  using IAttackStage::IAttackStage;

 protected:
  bool OnAttack(bool ba, bool bl, float delayHit) override;
  virtual float ReportDelay(float delayHit) const;
  // A hit of an own cast, and one of anybody else's.
  virtual void Hit();
  virtual void WatchHit(const Ref<Actor>& caster);
  // An own cast is about to end.
  virtual void OnEnding(const Ref<Actor>& caster);
};

// The caster holds its pose until the cast ends.
class StageAttack_Shield : public StageAttack_Immediate {
 public:
  using StageAttack_Immediate::StageAttack_Immediate;
  void Dispose() override;

 protected:
  void OnEnding(const Ref<Actor>& caster) override;
};

// A channelled skill: it also ends when the caster leaves the pose.
class StageAttack_ImmediateHit : public StageAttack_Shield {
 public:
  using StageAttack_Shield::StageAttack_Shield;

 protected:
  float ReportDelay(float delayHit) const override;
  void Hit() override;
  void WatchHit(const Ref<Actor>& caster) override;
};

}  // namespace kelm
