// A panel of the bag's cards that buy time for the automatic fight, with the ways to get more.
#pragma once

#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class BagItem;
class BaseItemUi;
class sp2dUILabel;

class AutoFightCardSetUIMgr : public Component {
 public:
  // Refreshes the panel, if there is one.
  static void UpdateCardsUI();
  void ShowCards();

 private:
  void OnStarted() override;
  void OnShown() override;
  void OnCloseBtn();
  void LinkToMall();
  void LinkToAuctionHouse();

  static inline Ref<AutoFightCardSetUIMgr> script;

  Ref<ItemContainer> m_list;
  Ref<sp2dUILabel> m_noItemTips;
  Ref<sp2dUILabel> m_title;
  Ref<sp2dUILabel> m_shop;
  Ref<sp2dUILabel> m_auctionhouse;
};

class AutoFightCardUIItem : public BaseItem {
 public:
  using BaseItem::BindData;
  void BindData(const Any& data) override;
  // Uses a single card at once, and asks how many of a stack.
  void ItemClick();

 private:
  Ref<BaseItemUi> BItem;
  Ref<sp2dUILabel> LName;
  Ref<sp2dUILabel> LLevel;
  Ref<Node> m_lock;
  Ptr<BagItem> _bagItem;
};

}  // namespace kelm
