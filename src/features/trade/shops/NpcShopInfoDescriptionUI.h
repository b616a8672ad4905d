// The purchase and sale panel of the NPC shops: the mall's purchase panel with a second layout that the page picks,
// the holding in the offer's currency, a sell button for what the bag holds of the offer's item, and a maximum that
// counts the bag on a sell page.
#pragma once

#include "features/trade/mall/MallInfoDescriptionUI.h"

namespace kelm {

class NpcShopInfoDescriptionUI : public MallInfoDescriptionUI {
 public:
  void SetDescription(const Ptr<MallInfoItem>& offer) override;
  void ShowCurMoney() override;
  void SetMoneyNumColor(int64_t total) override;
  void OnclickMax() override;
  // What the bag holds of the offer's item, every binding counted; 0 without an offer.
  int sellNum();
  void OnClickSel();
  void SellRefresh(const Any& change);
  // The largest count for the offer: the bag's on a sell page, else what the holding pays for, capped.
  int MaxShopCount();

  Ref<Node> mainShow;
  Ref<Node> otherShow;
  Ref<CurrencyItemUI> otherMoneyItem;
  Ref<CurrencyItemUI> otherCurItem;
  Ptr<MallInfoItem> m_data;
  int sellnum = 0;

 protected:
  void OnShown() override;

 private:
  void ShowLayout(const Ptr<MallInfoItem>& offer);
};

}  // namespace kelm
