// The marker under the main player's target.
#pragma once

#include "base/Ref.h"
#include "core/ISingleton.h"

namespace kelm {

class Actor;

class TargetLock : public ISingleton<TargetLock> {
 public:
  void SetTarget(const Ref<Actor>& target);
};

}  // namespace kelm
