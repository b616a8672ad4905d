// The escort runs of the player and of the guild.
#pragma once

#include "core/ISingleton.h"

namespace kelm {

class EscortMgr : public ISingleton<EscortMgr> {
 public:
  bool IsEscortNpc(int npcId) const;
};

}  // namespace kelm
