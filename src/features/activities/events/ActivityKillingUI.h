// The hunt's window (34): the rumour of where the Reaver was seen, up to four of its boss's drops and up to
// four items of the box that the hunt rewards. Slots are made on first need and kept for later openings.
#pragma once

#include "base/List.h"
#include "ui/framework/IWin.h"

namespace kelm {

class BaseItemUi;
class UITable;
class sp2dUILabel;

class ActivityKillingUI : public IWin {
 public:
  static constexpr int kMostSlots = 4;

  void Open(const Ptr<IWinParam>& winParam) override;
  void CloseBtn();
  void CreateDropItem(int dropId);
  void CreateRewardItem(int itemId);
  const List<Ref<BaseItemUi>>& KillList() const { return killList; }
  const List<Ref<BaseItemUi>>& RewardList() const { return rewardList; }

 private:
  Ref<sp2dUILabel> rumor;
  Ref<UITable> killReward;
  Ref<BaseItemUi> killRewardItem;
  Ref<UITable> openReward;
  Ref<BaseItemUi> openRewardItem;
  List<Ref<BaseItemUi>> killList;
  List<Ref<BaseItemUi>> rewardList;
};

}  // namespace kelm
