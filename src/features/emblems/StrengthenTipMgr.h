// Advice on how to grow stronger.
#pragma once

#include <string>

#include "base/Ptr.h"
#include "core/ISingleton.h"
#include "ui/framework/IWinParam.h"

namespace kelm {

class StrengthenTipMgr : public ISingleton<StrengthenTipMgr> {
 public:
  // Opens one of its windows with that parameter, which may be nothing.
  void ShowWindow(WinID id, const Ptr<IWinParam>& param);
  // The player was killed in the open by that one.
  void SetWildDeath(const std::string& killerName);
  bool Showtip = false;  // The player has died, and has not looked at the advice yet.
};

}  // namespace kelm
