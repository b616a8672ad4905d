// Something in the scene that can be gathered.
#pragma once

#include "world/actors/Actor.h"

namespace kelm {

class NormalThings : public Actor {
 public:
  void SetNetDataThings(int collectId, Vec3 position);
};

}  // namespace kelm
