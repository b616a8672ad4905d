// The camp leader's strip of the NPC window: the challenge for the camp's lead.
#pragma once

#include "features/tasks/windows/npc/NpcLoaderbase.h"

namespace kelm {

class CampChallengeDlgUI : public NpcLoaderbase {
 public:
  void UpdateShow(int npcId);
};

}  // namespace kelm
