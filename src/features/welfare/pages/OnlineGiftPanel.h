// The welfare window's page of online gifts: every gift with its condition, rewards and claim, and the count-down to
// the next one.
#pragma once

#include <cstdint>

#include "features/welfare/pages/PageParts.h"
#include "ui/framework/SBasePanel.h"
#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class Button;
class CommonRewardLine;
class ListItemContainer;
class Node;
class sp2dUILabel;

class OnlineGiftItem : public BaseItem {
 public:
  using BaseItem::BindData;
  void BindData(const Any& data, int index) override;
  void SetSelected() override;
  void SetUnSelected() override;
  void GetEvent();

 private:
  Ref<sp2dUILabel> LDes;
  Ref<Button> BGet;
  Ref<Node> Got;
  Ref<CommonRewardLine> Line;
  int ConditionId = 0;
  int mDownNu = 0;
};

class OnlineGiftPanel : public SBasePanel {
 public:
  void CountDownTime();
  void StartTimer();
  void StopTimer();
  void ListEvent();

 protected:
  void InitComponent() override;

 private:
  void OnHidden() override;
  void Tick();

  Ref<sp2dUILabel> LDes;
  Ref<sp2dUILabel> LNext;
  Ref<sp2dUILabel> LTime;
  Ref<sp2dUILabel> LAllTaken;
  Ref<ListItemContainer> LI;
  WelfarePages::ShownOrder shownOrder;
  uint32_t realLeftTime = 0;
  bool mTicking = false;
};

}  // namespace kelm
