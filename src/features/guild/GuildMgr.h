// The player's guild.
#pragma once

#include "base/Any.h"
#include "base/List.h"
#include "core/ISingleton.h"

namespace kelm {

class GuildMgr : public ISingleton<GuildMgr> {
 public:
  void HideGuildBattleMain();
  void ShowGuildBattleMain();
  List<Any> GuildActivityNotifyQueue;  // Arguments of UI_Activity that wait for the main screen.
};

}  // namespace kelm
