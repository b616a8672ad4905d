// What the client knows of the player's guild.
#pragma once

#include "config/Row.h"
#include "core/ISingleton.h"
#include "protocol/Forward.h"

namespace kelm {

struct GuildPositionConfig;

class GuildData : public ISingleton<GuildData> {
 public:
  static GuildData& Instance();

  // The player's own membership; nothing until it has arrived.
  Ptr<Union_SyncInfoRsp> UnionSyncData() const;
  Row<GuildPositionConfig> GetPostConfig(int post) const;
};

}  // namespace kelm
