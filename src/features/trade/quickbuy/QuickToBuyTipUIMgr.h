// The quick-buy tip: one mall offer proposed for buying at once, with its price and what the player holds of its
// currency. Its opener chooses the offer; the tip buys one piece when the player agrees.
#pragma once

#include "base/Ptr.h"
#include "ui/framework/IWin.h"

namespace kelm {

class Button;
class MallInfoItem;
class QuickToBuyTipParam;
class Sprite;
class sp2dUILabel;

class QuickToBuyTipUIMgr : public IWin {
 public:
  void Open(const Ptr<IWinParam>& winParam) override;
  void Close() override;
  bool Init() override;
  bool UnInit() override;
  void ReSet() override {}
  void Register() override {}
  void UnRegister() override {}

  void UpdateUI(const QuickToBuyTipParam& param);
  // Also what a mall event calls: the argument names the offer whose currency to show.
  void UpdateCurrencyShow(const Any& change);
  void OnBuyBtn();
  void OnCancelBtn();

  Ref<sp2dUILabel> m_tip;
  Ref<Sprite> m_itemIcon;
  Ref<Sprite> m_itemQuality;
  Ref<sp2dUILabel> m_itemName;
  Ref<Node> m_itemCost;
  Ref<sp2dUILabel> m_itemCostValue;
  Ref<Sprite> m_itemCostIcon;
  Ref<sp2dUILabel> m_curOwnTip;
  Ref<Node> m_curOwn;
  Ref<sp2dUILabel> m_curOwnValue;
  Ref<Sprite> m_curOwnIcon;
  Ref<Button> m_cancelBtn;
  Ref<Button> m_BuyBtn;

  Ptr<MallInfoItem> _mallInfoItem;
};

}  // namespace kelm
