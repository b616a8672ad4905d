// The bounty board: the tasks that the bounty NPC of the current map offers, one card each, with the countdown to the
// board's own refresh, the tasks left with multiplied rewards and the tasks left to take, and the refresh button.
#pragma once

#include "base/List.h"
#include "ui/framework/IWin.h"
#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class Button;
class CurrencyItemUI;
class ItemContainer;
class RichText;
class Sprite;
class TaskItemData;
class TimeUnit;
class sp2dUILabel;

class TaskUI_102_UIMgr : public IWin {
 public:
  void Open(const Ptr<IWinParam>& param) override;
  void Close() override;

  // Redraws the window once it exists: after each board reply.
  static void UpdateUI();
  void UpdateInstance();
  void FreshCost();
  void CountTime(int time);
  void Tick();
  void RequestUIinfo(const Any& change);
  void OnRefreshBtn();
  void CloseBtn();

  // A refresh request is on its way; the board reply clears it.
  static inline bool sendRefreshMessage = false;
  static inline Ref<TaskUI_102_UIMgr> script;

 private:
  void OnCreated() override;
  void OnDestroyed() override;
  void Register() override;
  void UnRegister() override;

  Ref<ItemContainer> m_itemContainer;
  Ref<sp2dUILabel> m_RefreshLeftTime;
  Ref<sp2dUILabel> m_multiRatioLeftTip;
  Ref<sp2dUILabel> m_multiRatioLeft;
  Ref<sp2dUILabel> m_acceptTip;
  Ref<sp2dUILabel> m_acceptTipCount;
  Ref<sp2dUILabel> m_freeRefreshTimes;
  Ref<sp2dUILabel> m_refreshDiamondCost;
  Ref<Node> m_freeRefresh;
  Ref<Node> m_diamondRefresh;
  Ref<Sprite> m_diamondIcon;
  Ref<Button> m_refreshBtn;

  Ref<TimeUnit> m_timer;
  int m_maxValue = 10;  // seconds of the countdown
  int m_curValue = 0;   // seconds gone
};

// One card of the board.
class BountyTaskUIItem : public BaseItem {
 public:
  void BindData(const Any& data) override;
  void OnGetBtn();
  void OnSumbitBtn();

  const Ptr<TaskItemData>& shownTask() const { return m_bountyTask; }

 private:
  void LeftJustify(const Ref<Node>& block);

  Ref<Sprite> m_qualityBg;
  List<Ref<Node>> m_qualityStars;
  List<Ref<Node>> m_qualitySigns;
  Ref<sp2dUILabel> m_trackerTitle;
  Ref<RichText> m_trackerInfo;
  Ref<Node> m_countObj;
  Ref<sp2dUILabel> m_countTitle;
  Ref<sp2dUILabel> m_count;
  Ref<Node> m_condObj;
  Ref<sp2dUILabel> m_condTitle;
  Ref<sp2dUILabel> m_cond;
  Ref<CurrencyItemUI> m_moneyPanel;
  Ref<Node> m_exp;
  Ref<sp2dUILabel> m_expNum;
  Ref<Node> m_rewardBg;
  List<Ref<Node>> m_status;
  float _rewardLeftJustify = 13;
  Ptr<TaskItemData> m_bountyTask;
};

}  // namespace kelm
