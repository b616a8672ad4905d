// The camp administration's strip of the NPC window.
#pragma once

#include "features/tasks/windows/npc/NpcLoaderbase.h"

namespace kelm {

class CampChangeDlgUI : public NpcLoaderbase {
 public:
  void UpdateShow(int npcId);
};

}  // namespace kelm
