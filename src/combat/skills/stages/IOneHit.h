// The last stage of a cast: it takes each hit's targets, and the server's results.
#pragma once

#include <cstdint>

#include "base/List.h"
#include "base/Math.h"
#include "base/Object.h"
#include "protocol/Forward.h"

namespace kelm {

class IOneHit : public Object {
 public:
  virtual void EnterStage(uint64_t attackerId, Vec3 atkpos, const List<uint64_t>& allTargets, int index) = 0;
  virtual void NetHit(const UseSkillResult& skillResult) = 0;
};

}  // namespace kelm
