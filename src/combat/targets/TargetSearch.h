// Finds the actors that a skill may be aimed at.
#pragma once

#include "base/List.h"
#include "base/Math.h"
#include "base/Ref.h"

namespace kelm {

class Actor;

class TargetSearch : public Object {
 public:
  bool Init();
  bool UnInit();
  Ref<Actor> GetNearest(List<Ref<Actor>>& actors, Vec3 point);
};

}  // namespace kelm
