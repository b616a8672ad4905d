// The union task panel of the NPC window.
#pragma once

#include "features/tasks/windows/npc/NpcLoaderbase.h"

namespace kelm {

class UIunionTaskMgr : public NpcLoaderbase {
 public:
  // Shows the union's tasks, or hides the panel for false.
  void UpdateShow(bool show);
};

}  // namespace kelm
