// The state of the welfare events.
#pragma once

#include "base/Delegate.h"
#include "base/Object.h"

namespace kelm {

class WelfareData : public Object {
 public:
  static WelfareData& Instance();
  void OnlineGiftInfoReq();

  void OpenPurchase();
  void OpenWelfare();
  void OpenOperate();
  void OpenTodayLimitUI();
  void OpenFirstRechargeUI();
  void CheckMainUIOnlineGift();
  bool OperateIconShow() const;
  void RequestLegendInfo(int type);

  Delegate<void()> OpenMainUIOnlineGift;
  Delegate<void()> CloseMainUIOnlineGift;
};

}  // namespace kelm
