// The player's guild.
#pragma once

#include "core/ISingleton.h"

namespace kelm {

class GuildMgr : public ISingleton<GuildMgr> {
 public:
  void HideGuildBattleMain();
  void ShowGuildBattleMain();
};

}  // namespace kelm
