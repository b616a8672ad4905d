// The tracker's entry for the pursuit of the current dungeon.
#pragma once

#include "core/ISingleton.h"

namespace kelm {

class MainTrackDuplicate : public ISingleton<MainTrackDuplicate> {
 public:
  int id = 0;                // not 0 while the dungeon has such a task
  bool isAutoFight = false;  // the entry fights by itself once selected
};

}  // namespace kelm
