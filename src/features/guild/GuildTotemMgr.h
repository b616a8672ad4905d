// The guild's totems.
#pragma once

#include <cstdint>

#include "core/ISingleton.h"
#include "protocol/Forward.h"

namespace kelm {

class GuildTotemMgr : public ISingleton<GuildTotemMgr> {
 public:
  void RequestPlayerTotem();
  void SetTotemInfo(const PlayerClientInfo& info);
  // The guild data changed on the server's daily refresh.
  void ResetData();
  // The totem levels of each profession, and the totems of each level.
  int MaxLevel() const;
  int MaxIndex() const;
  // The id of the next totem to light.
  int64_t NextTotemId() const;
};

}  // namespace kelm
