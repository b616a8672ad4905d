// Chance encounters, set off by what the player does.
#pragma once

#include "core/ISingleton.h"

namespace kelm {

class TaskEncounter : public ISingleton<TaskEncounter> {
 public:
  bool execType(int type, int param1, int param2, int param3);
  void init();
  void reset();
  // The frame's step.
  void update();
};

}  // namespace kelm
