// One of the player's own listings: its price, count, total, fee and time left, and the request that takes it off
// sale.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/scene/Component.h"
#include "protocol/Trade.h"

namespace kelm {

class AuctionBuyGoodsItem;
class AuctionOtherSellView;
class BaseItemUi;
class LeftCoin;
class sp2dUILabel;

class AuctionOffShelvesPanel : public Component {
 public:
  void Init(const Ref<AuctionBuyGoodsItem>& goodsItem);
  void Show();
  void Hide();

  void CountDownTime();
  void InitCoinType(int32_t pType);
  void OffShelvesEvent();
  void SendOffShelvesItem();
  void CloseEvent();
  void HelpEvent();
  void TipPanelEvent();

  Ref<Node> TipPanel;
  Ref<Node> IMGCoinDiamond;
  Ref<Node> IMGCoinGold;
  Ref<Node> PDiamond;
  Ref<Node> PGoldSilver;
  Ref<sp2dUILabel> LNum;
  Ref<sp2dUILabel> LTime;
  Ref<sp2dUILabel> LName;
  Ref<sp2dUILabel> LDesFunc;
  Ref<BaseItemUi> BItem;
  Ref<AuctionOtherSellView> OtherSellPanel;
  Ref<LeftCoin> PriceDiamond;
  Ref<LeftCoin> TotalDiamond;
  Ref<LeftCoin> TexDiamond;
  Ref<LeftCoin> PriceGold;
  Ref<LeftCoin> TotalGold;
  Ref<LeftCoin> TexGold;

 private:
  void OnShown() override;

  // None while hidden.
  std::optional<ProtoBuf::AuctioneerItemData> _auctioneerItemData;
};

}  // namespace kelm
