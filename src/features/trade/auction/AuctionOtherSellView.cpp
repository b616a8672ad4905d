/*
 * Asks the server for other listings of one item and shows them for comparison. Init sends the
 * request, and the reply comes back through the shared auction event, which is heard only while
 * the view is shown. The view borrows the shared goods index for its own list: Init saves it and
 * Hide restores it.
 */
#include "features/trade/auction/AuctionOtherSellView.h"

#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "features/trade/auction/AuctionBuyGoodsItem.h"
#include "features/trade/auction/AuctionHouseData.h"
#include "net/GameNetWork.h"
#include "protocol/Trade.h"
#include "ui/framework/WhileShown.h"
#include "ui/framework/items/BaseItemUi.h"
#include "ui/framework/tips/ItemTipsParam.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {

COMPONENT(AuctionOtherSellView, Component, FIELDS(GoodsList, LTip, LTitle));

void AuctionOtherSellView::OnShown() {
  Component::OnShown();
  WhileShown::Of(this).Listen(enumGameEvent::UIAuctionEvent, {this, &AuctionOtherSellView::AuctionDataHandler});
}

// An empty list keeps the previous item's offers from standing there until the reply arrives.
void AuctionOtherSellView::Reset() { GoodsList->ShowNewItems(List<Any>{}); }

void AuctionOtherSellView::Init(uint32_t configId) {
  // Saved before the reply resets the shared index. With row 4 chosen behind, _index keeps 4, the
  // reply sets the index to 0, and Hide puts 4 back.
  _index = AuctionHouseData::CurrentGoodsIndex;
  ProtoBuf::AuctioneerSamItemReq request;
  request.set_charid(GameData::playerProperty()->id);
  request.set_itemconfigid(configId);
  GameNetWork::Inst().SendDataToCenterServer(request);
}

void AuctionOtherSellView::Show() { SetActive(true); }

void AuctionOtherSellView::Hide() {
  AuctionHouseData::CurrentGoodsIndex = _index;
  SetActive(false);
}

void AuctionOtherSellView::AuctionDataHandler(const Any& payload) {
  const auto data = As<AuctionHouseData::AuctionNetData>(payload);
  // One event carries all the auction replies, so the kind is checked before the cast.
  if (!data || data->DataType != AuctionHouseData::AuctionNetDataType::OtherSellListResult) return;
  InitGoodsList(*Cast<ProtoBuf::AuctioneerSamItemListRsp>(data->Data));
}

void AuctionOtherSellView::InitGoodsList(const ProtoBuf::AuctioneerSamItemListRsp& reply) {
  const List<ProtoBuf::AuctioneerItemData>& listings = reply.itemInfo();
  AuctionHouseData::CurrentGoodsIndex = 0;
  // An empty reply leaves the list as Reset made it, and the tip takes the title's place.
  if (!listings.IsEmpty()) {
    GoodsList->m_selIndexRes += {this, &AuctionOtherSellView::GoodsListEvent};
    GoodsList->ShowNewItems(listings, ItemContainer::kNoneYet);
  }
  LTip->SetActive(listings.IsEmpty());
  LTitle->SetActive(!listings.IsEmpty());
}

void AuctionOtherSellView::GoodsListEvent(int index, const Any&) {
  AuctionHouseData::CurrentGoodsIndex = index;
  const auto row = GoodsList->CellAt<AuctionBuyGoodsItem>(index);
  // The row may have no cell to show a tip for.
  if (!row) return;
  const Ref<BaseItemUi> slot = row->Item;
  // Set just for this tip, so that it gets an empty set of operations, and cleared afterwards so
  // that the slot does not keep it.
  slot->ExtendCallBack = {this, &AuctionOtherSellView::NoOperations};
  slot->ShowTip();
  if (slot) slot->ExtendCallBack = nullptr;
}

Any AuctionOtherSellView::NoOperations() { return New<ItemOpParam>(); }

}  // namespace kelm
