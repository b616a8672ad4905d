// The mailbox.
#pragma once

#include "base/Ptr.h"
#include "core/ISingleton.h"
#include "ui/framework/IWinParam.h"

namespace kelm {

class MailMgr : public ISingleton<MailMgr> {
 public:
  // Opens one of its windows with that parameter, which may be nothing.
  void ShowWindow(WinID id, const Ptr<IWinParam>& param);
  void RequestMailItemList();
};

}  // namespace kelm
