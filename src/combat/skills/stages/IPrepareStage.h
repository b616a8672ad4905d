// The wind-up of a cast: the caster turns, takes the skill's pose and shows its effects, and then the attack begins.
#pragma once

#include "combat/skills/ISkill.h"

namespace kelm {

class Effect;

class IPrepareStage : public Object {
 public:
  IPrepareStage(const Ref<ISkill>& skill, const Ptr<SkillDB>& skilldb);

  virtual void EnterStage();
  virtual void ExitStage();
  // These call the attack off.
  virtual void Break();
  virtual void Abort();
  virtual void Dispose();
  virtual bool InBreakable() const;

 private:
  void TurnToAim(const Ref<Actor>& caster) const;
  void ShowEffect(const Ref<Actor>& caster, int slot) const;
  void PlaceEffect(const Ref<Effect>& effect, const Ref<Actor>& caster, int slot) const;
  void Finish();

  Ref<ISkill> pSkill;
  Ptr<SkillDB> mSkillDB;
  bool m_isWaiting = false;
};

}  // namespace kelm
