// The events pages of a fixed number of gift slots: the day's top-up rewards with a count-down to midnight, the
// week's three gifts to buy and one free, and the gifts that only players in a level band may buy. Each slot shows one
// reward and one button whose look and action follow the slot's state.
#pragma once

#include <string>

#include "base/List.h"
#include "engine/scene/Component.h"
#include "protocol/Forward.h"
#include "ui/framework/SBasePanel.h"

namespace kelm {

class BaseItemUi;
class Button;
class sp2dUILabel;

class EveryDayRechargeItem : public Component {
 public:
  void Init(int index);
  void GetEvent();

 private:
  Ref<sp2dUILabel> LCount;
  Ref<BaseItemUi> BItem;
  Ref<Button> BGet;
  Ref<sp2dUILabel> LGet;
  Ref<sp2dUILabel> LGot;
  int mIndex = 0;
  int ConditionId = 0;
};

class EveryDayRechargePanel : public SBasePanel {
 public:
  void CountDownTime();
  void PurchaseEvent();

 protected:
  void Initialize() override;
  void InitComponent() override;

 private:
  Ref<sp2dUILabel> LTime;
  Ref<sp2dUILabel> LDes;
  Ref<sp2dUILabel> LDownTime;
  Ref<sp2dUILabel> LResetTip;
  Ref<sp2dUILabel> LDayRecharge;
  Ref<sp2dUILabel> LNum;
  Ref<Button> BPurchase;
  List<Ref<EveryDayRechargeItem>> Items;
  std::string LDownTimeStr;
  std::string LTimeStr;
  std::string LDesStr;
  std::string LDayRechargeStr;
};

class SuperValueItem : public Component {
 public:
  void Init(int index);
  void BuyEvent();
  void GetEvent();

 private:
  Ref<sp2dUILabel> LNum;
  Ref<BaseItemUi> BItem;
  Ref<Button> BGet;
  Ref<sp2dUILabel> LName;
  Ref<sp2dUILabel> LBuy;
  Ref<sp2dUILabel> LGet;
  Ref<sp2dUILabel> LGot;
  int mIndex = 0;
  int ConditionId = 0;
  int mPurchaseId = 0;
};

class SuperValuePanel : public SBasePanel {
 public:
  void FreeGetEvent();

 protected:
  void Initialize() override;
  void InitComponent() override;

 private:
  Ref<sp2dUILabel> LTime;
  Ref<sp2dUILabel> LDes;
  Ref<sp2dUILabel> LFreeName;
  Ref<Button> BFreeGet;
  Ref<sp2dUILabel> LFreeGet;
  Ref<sp2dUILabel> LFreeGot;
  List<Ref<SuperValueItem>> Items;
  Ref<Node> PMEffect;
  Ref<Node> Point;
  std::string LTimeStr;
  std::string LDesStr;
  std::string LFreeNameStr;
  int ConditionId = 0;
};

class LimitGiftItem : public Component {
 public:
  void Init(int index);
  void BuyEvent();
  void GetEvent();

 private:
  Ref<BaseItemUi> BItem;
  Ref<sp2dUILabel> LName;
  Ref<Button> BGet;
  Ref<sp2dUILabel> LBuy;
  Ref<sp2dUILabel> LGet;
  Ref<sp2dUILabel> LGot;
  int mIndex = 0;
  int ConditionId = 0;
  int mPurchaseId = 0;
  std::string LBuyStr;
};

class LimitGiftPanel : public SBasePanel {
 protected:
  void Initialize() override;
  void InitComponent() override;

 private:
  Ref<sp2dUILabel> LTime;
  Ref<sp2dUILabel> LDes;
  List<Ref<LimitGiftItem>> Items;
  std::string LTimeStr;
  std::string LDesStr;
};

}  // namespace kelm
