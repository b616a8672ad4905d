// The goods panel of the society mall: the purchase panel on the buy page; on the sell page, the player's mean price
// paid, the society's unit price and what the sale brings, with a sell button that waits half a second between two
// sales.
#pragma once

#include "features/trade/mall/MallInfoDescriptionUI.h"

namespace kelm {

class BagItem;
class BaseItemUi;

class SocietMallInfoDescriptionUI : public MallInfoDescriptionUI {
 public:
  static constexpr float CD = 0.5f;

  void SetDescription(const Ptr<MallInfoItem>& offer) override;
  // The sell layout goes with the offer, as the buy layout does.
  void Reset() override;
  void ShowCurMoney() override;
  void SetMoneyNumColor(int64_t total) override;
  void OnclickAdd() override;
  void OnclickMax() override;
  void SetDescriptType();
  // What the player holds of the goods; 1 when none or nothing is shown.
  int sellNum();
  void OnClickSel();
  void SellRefresh(const Any& change);
  // The count that the maximum key gives.
  int MaxSocietyCount();

  Ref<Node> m_BagItemDescription;
  Ref<BaseItemUi> m_itemIcon;
  Ref<CurrencyItemUI> m_buyPrice;
  Ref<CurrencyItemUI> m_sellPrice;
  Ref<CurrencyItemUI> m_totalPrice;
  int sellnum = 0;
  float m_curCD = 0;
  bool isWait = false;

 protected:
  void OnShown() override;
  void Update() override;

 private:
  bool OnSellPage() const;
  Ptr<BagItem> iconItem;
};

}  // namespace kelm
