// The guild's totems.
#pragma once

#include "core/ISingleton.h"
#include "protocol/Forward.h"

namespace kelm {

class GuildTotemMgr : public ISingleton<GuildTotemMgr> {
 public:
  void RequestPlayerTotem();
  void SetTotemInfo(const PlayerClientInfo& info);
};

}  // namespace kelm
