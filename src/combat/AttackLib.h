// The actors that have lately hit the main player.
#pragma once

#include <cstdint>

#include "base/Math.h"
#include "base/Object.h"

namespace kelm {

class AttackLib : public Object {
 public:
  void Remove(uint64_t id);
  void Clear();
  // The nearest, or 0.
  uint64_t GetNestActorID(Vec3 point) const;
};

}  // namespace kelm
