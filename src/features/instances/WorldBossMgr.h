// The world bosses.
#pragma once

#include "base/Ptr.h"
#include "core/ISingleton.h"
#include "ui/framework/IWinParam.h"

namespace kelm {

class WorldBossMgr : public ISingleton<WorldBossMgr> {
 public:
  // Opens one of its windows with that parameter, which may be nothing.
  void ShowWindow(WinID id, const Ptr<IWinParam>& param);
  void RequestBossInfo();
};

}  // namespace kelm
