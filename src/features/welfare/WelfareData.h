// The state of the welfare events.
#pragma once

#include "base/Delegate.h"
#include "base/Object.h"
#include "base/Ptr.h"

namespace kelm {

// The player's month card.
class YueKaInfo : public Object {
 public:
  int ykleftdays = 0;
};

class WelfareData : public Object {
 public:
  // The pages that JumpOpenWelfare opens.
  enum class WelfareType { CUMCOST = 3 };
  void JumpOpenWelfare(WelfareType page);
  // The first-recharge offer, or -1 when there is none.
  int FRIndex() const;
  // The pages that JumpOperate opens.
  enum class OperateType { CUMRECHARGE = 3, MONTHCARD = 2 };
  static WelfareData& Instance();
  void OnlineGiftInfoReq();

  void OpenPurchase();
  void OpenWelfare();
  void OpenOperate();
  void OpenTodayLimitUI();
  void OpenFirstRechargeUI();
  // The first-recharge offer that the server asked for, unless a plot, the newbie guide, death or an instance is in
  // the way.
  void NotityOpenFR();
  void CheckMainUIOnlineGift();
  bool OperateIconShow() const;
  void RequestLegendInfo(int type);
  // Nothing until the server has told of a month card.
  Ptr<YueKaInfo> YueKaData() const;
  void JumpOperate(OperateType page);

  Delegate<void()> OpenMainUIOnlineGift;
  Delegate<void()> CloseMainUIOnlineGift;
};

}  // namespace kelm
