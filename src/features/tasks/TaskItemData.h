// A task that the player has, or can take.
#pragma once

#include "base/Object.h"

namespace kelm {

class TaskItemData : public Object {
 public:
  // Offers the change to the active conditions.
  void TryChange(int id);
};

}  // namespace kelm
