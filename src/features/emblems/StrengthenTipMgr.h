// Advice on how to grow stronger.
#pragma once

#include "base/Ptr.h"
#include "core/ISingleton.h"
#include "ui/framework/IWinParam.h"

namespace kelm {

class StrengthenTipMgr : public ISingleton<StrengthenTipMgr> {
 public:
  // Opens one of its windows with that parameter, which may be nothing.
  void ShowWindow(WinID id, const Ptr<IWinParam>& param);
  bool Showtip = false;  // The player has died, and has not looked at the advice yet.
};

}  // namespace kelm
