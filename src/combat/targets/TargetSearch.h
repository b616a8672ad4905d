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
  // With `rmn`, other players too. A `num` of 0 is no limit.
  List<Ref<Actor>> SearchInvisible(bool rmn, Vec3 originalPos, float scope, int num);
};

}  // namespace kelm
