// The skills of one actor.
#pragma once

#include "base/Ref.h"

namespace kelm {

class Actor;
class ISkill;

class ActorSkill : public Object {
 public:
  explicit ActorSkill(Actor& owner) : mpOwner(owner) {}

  virtual void Init();
  virtual void UnInit();
  virtual void ReSet();
  bool CanMove() const;
  virtual bool DoSkill(const Ref<ISkill>& skill);
  // Casts a step of the combo, without asking the server.
  void DoRelationSkill(int skillId);
  bool CanMoveCast() const;
  int AutoFightIndexSequence = 0;  // The slot that automatic fighting uses next.

  Actor& mpOwner;
  int attackSkillId = 0;
  int attack01SkillId = 0;
  int attack02SkillId = 0;
};

}  // namespace kelm
