// The ranking lists.
#pragma once

#include "base/Ptr.h"
#include "core/ISingleton.h"
#include "ui/framework/IWinParam.h"

namespace kelm {

class UIRankingMgr : public ISingleton<UIRankingMgr> {
 public:
  // Opens one of its windows with that parameter, which may be nothing.
  void ShowWindow(WinID id, const Ptr<IWinParam>& param);
};

}  // namespace kelm
