// The red mark on the ground where a skill is about to land. Add it to a node of its own, which it destroys in time.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class Actor;

class SkillWarning : public Component {
 public:
  // Needs SkillScopeProjector::Instance, which holds the materials. `optRadius` is for skills that land on set points.
  void Init(const Ref<Actor>& caster, Vec3 targetPos, int skillId, float optRadius = 0);
};

}  // namespace kelm
