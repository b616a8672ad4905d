// The overview of every society of the trade road: the societies of the buy pages or of the sell pages, the goods of
// the chosen one with their prices, the fund of the trade goods against its target, what filling the rest would cost
// in gold or diamonds with the hand-in that follows, and the way to the society's NPC.
#pragma once

#include "base/List.h"
#include "config/Row.h"
#include "features/trade/TradeRules.h"
#include "features/trade/mall/MallItem.h"
#include "ui/framework/IWin.h"
#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class CurrencyItemUI;
class ItemContainer;
class MallInfoItem;
class MallInfoTimer;
class SocietyMallPriceItem;
class ToggleGroup;
class sp2dUILabel;
struct MallMalltypeConfig;

class AllSocietyMallInfoUI : public IWin {
 public:
  static constexpr int kGoldRadio = 130100130;
  static constexpr int kDiamondRadio = 130100131;

  void Open(const Ptr<IWinParam>& winParam) override;
  void Close() override;
  bool Init() override { return true; }
  bool UnInit() override { return true; }

  void OnClickCloseBtn();
  void ShowTitleLab(int index);
  void InitData();
  void RefreshSellItem();
  void BindData();
  void ShowRefreshTime(const Row<MallMalltypeConfig>& row);
  void ShowTradeRoadExchangeByGold(int type);
  static int GetSocietyGroupType(int btnsel) {
    return btnsel == 0 ? TradeRules::kSocietyBuy : TradeRules::kSocietySell;
  }
  void MallIndexRes(int index, const Any& row);
  void OnClickBtnGroup();
  void MallRefresh(const Any& change);
  void OnClickTradeRoadExchangeByDiamondBtn();
  void OnClickTradeRoadExchangeByGoldBtn();
  void OnClickNPC();

  Ref<MallInfoTimer> refreshTime;
  Ref<ToggleGroup> m_buttonGroup;
  Ref<ItemContainer> m_allMallContainer;
  Ref<ItemContainer> m_itemContainer;
  Ref<Node> sellLab;
  Ref<Node> buyLab;
  Ref<sp2dUILabel> targetValue;
  Ref<CurrencyItemUI> needGold;
  Ref<CurrencyItemUI> needDiamond;
  List<Ptr<MallInfoItem>> m_dataList;
  List<Ptr<SocietyMallPriceItem>> societyMallItemList;
  int m_curSel = 0;
  int m_curBtn = 0;

 private:
  void OnShown() override;
  void OnHidden() override;
  // The page of the current society at the current tab, or nothing.
  Row<MallMalltypeConfig> CurrentPage() const;
  // Without askTime, the goods are bound again without asking for the time data that has just come.
  void Bind(bool askTime);
  void ShowRefreshTime(const Row<MallMalltypeConfig>& row, bool askTime);
  void AskForCurrentPage() const;
};

// A society in the overview's list.
class SocietyNameItem : public BaseItem {
 public:
  void BindData(const Any& data, int index) override;
  void SetSelected() override;
  void SetUnSelected() override;
  // The NPC of a society's page: the first number of its group parameter, or 0.
  static int NpcOf(const MallMalltypeConfig& row);

  Ref<sp2dUILabel> m_mallNameLab;
  Ref<sp2dUILabel> m_mallNameLabsel;
  Ref<Node> sel;
};

// A good of the overview: its buy price, or on the sell tab the society's price with the player's mean price paid.
class SocietyMallInfoItem : public MallItem {
 public:
  void BindData(const Any& data, int index) override;
  void SetSelected() override;
  void SetUnSelected() override;

  Ref<sp2dUILabel> remainNum;
  Ref<Node> overflowSpr;
  int overflowValue = 5000;
  Ref<CurrencyItemUI> moneyItemSell;
  Ref<CurrencyItemUI> moneyItemBuy;
  Ref<Node> buyObj;
  Ref<Node> sellbuyObj;
  Ref<Node> sellsellObj;
};

}  // namespace kelm
