// Something that lies on the ground to be picked up.
#pragma once

#include "base/Object.h"
#include "protocol/World.h"

namespace kelm {

class DropThings : public Object {
 public:
  void SetNetDataThings(const CreaturesCreateData::Drop& drop);
};

}  // namespace kelm
