// The goals of the first seven days.
#pragma once

#include "base/Ptr.h"
#include "core/ISingleton.h"
#include "ui/framework/IWinParam.h"

namespace kelm {

class SevenDaysActivityMgr : public ISingleton<SevenDaysActivityMgr> {
 public:
  // Opens one of its windows with that parameter, which may be nothing.
  void ShowWindow(WinID id, const Ptr<IWinParam>& param);
  void RequestDaysInfo();
  bool isOverdue() const;
};

}  // namespace kelm
