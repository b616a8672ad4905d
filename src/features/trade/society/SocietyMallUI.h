// The shop of one society of the trade road: its buy page and its sell page as tabs, the goods of the tab, and the
// goods panel. Goods are priced in the fund of the trade goods; the sell page lists only what the player holds.
#pragma once

#include "base/List.h"
#include "features/trade/mall/MallItem.h"
#include "ui/framework/IWin.h"
#include "ui/framework/items/BaseItemUi.h"

namespace kelm {

class ItemContainer;
class MallInfoItem;
class SocietMallInfoDescriptionUI;
class ToggleGroup;
class sp2dUILabel;

class SocietyMallUI : public IWin {
 public:
  void Open(const Ptr<IWinParam>& winParam) override;
  void Close() override;
  bool Init() override { return true; }
  bool UnInit() override { return true; }

  void OnClickCloseBtn();
  void OnClickBtnGroup();
  void BindData();
  void MallIndexRes(int index, const Any& offer);
  void MallRefresh(const Any& change);
  void SellRefresh(const Any& change);

  Ref<ToggleGroup> m_buttonGroup;
  Ref<ItemContainer> m_mallContainer;
  Ref<ItemContainer> m_bagContainer;
  Ref<sp2dUILabel> bagEmpty;
  Ref<SocietMallInfoDescriptionUI> m_mallInfo;
  List<Ptr<MallInfoItem>> m_datalist;
  int m_curSel = 0;
  int m_curBtn = 0;
  int m_npcId = 0;

 private:
  void OnShown() override;
  void OnHidden() override;
};

// A row of goods: the mark of a low buy price, and what is left or held.
class SocietyMallItem : public MallItem {
 public:
  void BindData(const Any& data) override;
  void SetSelected() override;

  Ref<sp2dUILabel> remainNum;
  Ref<Node> overflowSpr;
  int overflowValue = 5000;
};

// A bag item in a slot, bound as plainly as any list cell.
class SocietyBagItem : public BaseItemUi {
 public:
  void BindData(const Any& data, int index) override;
};

}  // namespace kelm
