// The sale side of the auction house: the player's bag to choose from, the player's own listings, and the panels
// that put an item on sale and take a listing off. Choosing an item first asks the server for its price rules.
#pragma once

#include <cstdint>

#include "base/Any.h"
#include "base/Ptr.h"
#include "engine/scene/Component.h"
#include "features/bag/ItemOpType.h"
#include "protocol/Forward.h"
#include "ui/framework/alerts/AlertTypes.h"

namespace kelm {

class AuctionOffShelvesPanel;
class AuctionShelvesPanel;
class BagItem;
class ItemContainer;
class sp2dUILabel;

class AuctionSellView : public Component {
 public:
  // Listings a player may have at once.
  static constexpr int kMostOnSale = 30;
  // The bag list's length in the view.
  static constexpr float kBagLength = 430;

  // Chosen for sale elsewhere before the view was shown; taken up when it shows.
  static inline Ptr<BagItem> AutoSellItem;
  // The player's listings in the last list.
  static inline int32_t MySellNum = 0;

  void Init();
  void InitBag();
  void QueryData();
  void TipButtonEvent(ItemOpType retnType, const Ptr<BagItem>& item);
  void PriceRequest(const Ptr<BagItem>& item);
  void AuctionDataHandler(const Any& payload);
  void InitGoodsList(const ProtoBuf::AuctioneerMysaleItemListRsp& reply);
  void PriceRsp(const ProtoBuf::AuctioneerItemPriceRsp& reply);
  void GoodsListEvent(int index, const Any& listing);
  void EquipDataHandle(const Any& payload);

  Ref<ItemContainer> GoodsList;
  Ref<AuctionShelvesPanel> ShelvesPanel;
  Ref<AuctionOffShelvesPanel> OffShelvesPanel;
  Ref<Node> BagContainer;
  Ref<sp2dUILabel> LTitle;

 private:
  void OnShown() override;
  void OnHidden() override;
  void TakeAutoSellItem();
  void OnTakeOffAnswer(AlertReturnType answer);

  // Equipment whose gems the player agreed to take off; it is priced once they are.
  Ptr<BagItem> currentBagItem;
  // The item of the last price request.
  Ptr<BagItem> curSell;
  // Equipment waiting on the take-off question.
  Ptr<BagItem> m_asking;
};

}  // namespace kelm
