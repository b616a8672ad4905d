// One cast of a skill.
#pragma once

#include "base/Ref.h"

namespace kelm {

class SkillDB : public Object {
 public:
  int id = 0;
};

class ICastSkillStage : public Object {
 public:
  virtual bool NeedSelectActor() const = 0;
};

class ISkill : public Object {
 public:
  virtual Ref<ICastSkillStage> GetCastSkillStagePtr() const = 0;
  virtual Ref<SkillDB> GetSkillDB() const = 0;
};

}  // namespace kelm
