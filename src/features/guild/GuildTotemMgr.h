// The guild's totems.
#pragma once

#include "core/ISingleton.h"
#include "protocol/Forward.h"

namespace kelm {

class GuildTotemMgr : public ISingleton<GuildTotemMgr> {
 public:
  void RequestPlayerTotem();
  void SetTotemInfo(const PlayerClientInfo& info);
  // The guild data changed on the server's daily refresh.
  void ResetData();
};

}  // namespace kelm
