// Marriage between players.
#pragma once

#include "core/ISingleton.h"

namespace kelm {

class MarryMgr : public ISingleton<MarryMgr> {
 public:
  // Whether the NPC offers marriage.
  bool ShowMarry(int npcId) const;
};

}  // namespace kelm
