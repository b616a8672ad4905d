// The rules of combat that belong to no one object.
#pragma once

#include "base/Ref.h"

namespace kelm {

class Actor;

namespace GameHelper {

enum class RelationType { Ignore, Friendly, Enemy };

RelationType Relation(const Ref<Actor>& me, const Ref<Actor>& other);
// Draws on the ground how far the monster sees.
void ShowVision(const Ref<Actor>& actor);
  void AutoFightLogic(const Ref<Actor>& actor);
  void ConstraintTraceScope(const Ref<Actor>& actor);
  void ApproachOneTarget(const Ref<Actor>& actor);

}  // namespace GameHelper
}  // namespace kelm
