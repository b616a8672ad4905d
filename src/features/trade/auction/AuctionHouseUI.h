// The auction house window: the buy and sell tabs above their views, and the player's gold, silver and diamonds.
// A WinMallParam chooses where it opens: an item id opens the buy side on that item's category, id 0 the sell side;
// no parameter opens the buy side on no category.
#pragma once

#include "features/trade/auction/AuctionHouseData.h"
#include "ui/framework/IWin.h"
#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class AuctionBuyView;
class AuctionSellView;
class ItemContainer;
class sp2dUILabel;

enum class AuctionOperation { BUY, SELL };

// One tab.
class OperationCategoriesItem : public BaseItem {
 public:
  using BaseItem::BindData;
  void BindData(const Any& data) override;
  void SetSelected() override;
  void SetUnSelected() override;

  Ref<Node> UnSelected;
  Ref<Node> Selected;
  Ref<Node> LBuy;
  Ref<Node> LSell;
};

class AuctionHouseUI : public IWin {
 public:
  void Open(const Ptr<IWinParam>& winParam) override;
  void Register() override;

  void CloseUI();
  void InitOperationCategoriesButton(AuctionOperation tab);
  void OperationCategoriesEvent(int index, const Any& kind);
  void PlayerAsset();
  void UpdatePlayerAsset(const Any&);

  Ref<ItemContainer> OperationCategoriesList;
  Ref<AuctionBuyView> BuyViewInst;
  Ref<AuctionSellView> SellViewInst;
  Ref<sp2dUILabel> LGold;
  Ref<sp2dUILabel> LSilver;
  Ref<sp2dUILabel> LDiamond;

  CategoriesType mSmlType = CategoriesType::NONE;
};

}  // namespace kelm
