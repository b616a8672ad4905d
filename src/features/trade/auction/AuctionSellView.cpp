/*
 * Takes an item from the bag to a sale, and a listing back off it. A chosen item goes through
 * TipButtonEvent, which may first ask to remove its gems, then PriceRequest; the price reply opens
 * the shelving panel. Three members carry the item across these waits: m_asking during the
 * question, currentBagItem during the gem removal and curSell during the price request. Sale and
 * take-off replies both end in a new query, so the list shown comes from the server.
 */
#include "features/trade/auction/AuctionSellView.h"

#include "base/Format.h"
#include "config/tables/Msg.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "features/bag/BagItem.h"
#include "features/bag/BagShowParam.h"
#include "features/equipment/EquipItem.h"
#include "features/equipment/EquipMgr.h"
#include "features/mounts/treasure/TreasureMgr.h"
#include "features/trade/auction/AuctionBuyGoodsItem.h"
#include "features/trade/auction/AuctionHouseData.h"
#include "features/trade/auction/AuctionOffShelvesPanel.h"
#include "features/trade/auction/AuctionShelvesPanel.h"
#include "net/GameNetWork.h"
#include "net/Refusal.h"
#include "protocol/Trade.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/WhileShown.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {
namespace {

using NetData = AuctionHouseData::AuctionNetData;
using NetDataType = AuctionHouseData::AuctionNetDataType;

constexpr int kMsgOnSale = 100299;     // "{0}/{1}"
constexpr int kMsgTakeGems = 100706;   // the gems come off first
constexpr int kMsgPutOnSale = 100519;  // "On sale: xxx."

uint64_t Self() { return GameData::playerProperty()->id; }

// An empty inlay list means false whatever holy is. Otherwise a nonzero holy or one nonzero gem is
// enough: {0, 7} holds gems, while {0, 0} with holy 0 does not.
bool HoldsGems(const EquipItem& equipment) {
  if (equipment.inlayList.IsEmpty()) return false;
  return equipment.holy != 0 || equipment.inlayList.Exists([](uint32_t gem) { return gem != 0; });
}

}  // namespace

COMPONENT(AuctionSellView, Component, FIELDS(GoodsList, ShelvesPanel, OffShelvesPanel, BagContainer, LTitle));

void AuctionSellView::Init() {
  ShelvesPanel->Hide();
  OffShelvesPanel->Hide();
  InitBag();
  LTitle->SetText("");
  GoodsList->m_selIndexRes += {this, &AuctionSellView::GoodsListEvent};
  QueryData();
  // Already in view, so no showing will take it up.
  if (GetNode()->IsActiveInHierarchy()) TakeAutoSellItem();
}

void AuctionSellView::InitBag() {
  const auto param = New<BagShowParam>();
  param->type = BagShowType::AuctionBag;
  param->tranParent = BagContainer;
  param->ItemOp = {this, &AuctionSellView::TipButtonEvent};
  param->viewLength = kBagLength;
  UIMgr::Inst().Open(WinID::BagShow, param);
}

void AuctionSellView::QueryData() {
  ProtoBuf::AuctioneerMySaleItemListReq request;
  request.set_charid(Self());
  GameNetWork::Inst().SendDataToCenterServer(request);
}

void AuctionSellView::OnShown() {
  Component::OnShown();
  WhileShown::Of(this).Listen(enumGameEvent::UIAuctionEvent, {this, &AuctionSellView::AuctionDataHandler});
  WhileShown::Of(this).Listen(enumGameEvent::Equip, {this, &AuctionSellView::EquipDataHandle});
  TakeAutoSellItem();
}

// A choice not yet taken up is dropped, so it cannot appear at a later showing.
void AuctionSellView::OnHidden() {
  Component::OnHidden();
  AutoSellItem = nullptr;
}

void AuctionSellView::TakeAutoSellItem() {
  // Emptied as it is read, because both Init and OnShown come here and the item must be handled
  // once.
  const Ptr<BagItem> item = std::exchange(AutoSellItem, nullptr);
  if (item) TipButtonEvent(ItemOpType::Op_AuctionSell, item);
}

void AuctionSellView::TipButtonEvent(ItemOpType retnType, const Ptr<BagItem>& item) {
  if (retnType != ItemOpType::Op_AuctionSell || !item) return;
  // The flow goes on without waiting for an answer to this request.
  if (TreasureMgr::Inst().IsTreasure(item->gid)) TreasureMgr::Inst().TreasureUnActiveRequest();
  const Ptr<EquipItem> equipment = As<EquipItem>(item);
  if (equipment && HoldsGems(*equipment)) {
    // The answer arrives later and without the item, so it is kept here for OnTakeOffAnswer.
    m_asking = item;
    AlertMgr::Inst().Show(AlertType::CANCELANDOK, kMsgTakeGems, {this, &AuctionSellView::OnTakeOffAnswer});
    return;
  }
  PriceRequest(item);
}

void AuctionSellView::OnTakeOffAnswer(AlertReturnType answer) {
  // Cleared on every answer, so a refusal leaves nothing waiting.
  const Ptr<BagItem> item = std::exchange(m_asking, nullptr);
  if (answer != AlertReturnType::OK || !item) return;
  // Stored before the request, so that EquipDataHandle finds it when the gems are off.
  currentBagItem = item;
  EquipMgr::Inst().RequestTakeOffAll(Cast<EquipItem>(item));
}

void AuctionSellView::PriceRequest(const Ptr<BagItem>& item) {
  // PriceRsp takes the item from here, not from the reply.
  curSell = item;
  ProtoBuf::AuctioneerItemPriceReq request;
  request.set_charid(Self());
  request.set_itemid(static_cast<uint32_t>(item->id()));
  // The refine level is sent for equipment alone; other items leave the field unset.
  if (const Ptr<EquipItem> equipment = As<EquipItem>(item)) {
    request.set_refineLev(static_cast<uint32_t>(equipment->refinelev));
  }
  GameNetWork::Inst().SendDataToLogicServer(request);
}

void AuctionSellView::AuctionDataHandler(const Any& payload) {
  const Ptr<NetData> data = As<NetData>(payload);
  if (!data) return;
  switch (data->DataType) {
    case NetDataType::SellResult: {
      const int code = Cast<ProtoBuf::AuctioneerSaleItemRsp>(data->Data)->retCode();
      // A listing made says what went on sale; a refusal says why.
      if (code == 0 && ShelvesPanel && !ShelvesPanel->shelvedName.empty()) {
        AlertMgr::Inst().ShowMsg(kMsgPutOnSale, ShelvesPanel->shelvedName);
      } else {
        RefusedOrDone(code);
      }
      // A refusal leaves the panel open with the item still in it.
      if (code == 0 && ShelvesPanel) ShelvesPanel->Hide();
      QueryData();
      break;
    }
    case NetDataType::OffShelvesResult:
      RefusedOrDone(Cast<ProtoBuf::AuctioneerSoldOutRsp>(data->Data)->retCode());
      QueryData();
      break;
    case NetDataType::MySellListResult:
      InitGoodsList(*Cast<ProtoBuf::AuctioneerMysaleItemListRsp>(data->Data));
      break;
    case NetDataType::PriceResult:
      PriceRsp(*Cast<ProtoBuf::AuctioneerItemPriceRsp>(data->Data));
      break;
    // Other kinds belong to other views; OtherSellListResult, for example, is read by
    // AuctionOtherSellView.
    default:
      break;
  }
}

void AuctionSellView::InitGoodsList(const ProtoBuf::AuctioneerMysaleItemListRsp& reply) {
  // The time base is set before the rows are shown, since their seconds left count from the
  // arrival of this list.
  AuctionHouseData::Instance().InitTime();
  const List<ProtoBuf::AuctioneerItemData>& listings = reply.itemInfo();
  AuctionHouseData::CurrentGoodsIndex = 0;
  MySellNum = listings.Count();
  GoodsList->ShowNewItems(listings, ItemContainer::kNoneYet);
  const auto row = ConfigMgr::GetMsgMsgCfg(kMsgOnSale);
  // With 3 listings the fallback pattern gives "3/30".
  LTitle->SetText(Format(row ? row->content : "{0}/{1}", MySellNum, kMostOnSale));
}

void AuctionSellView::PriceRsp(const ProtoBuf::AuctioneerItemPriceRsp& reply) {
  // A price reply without a chosen item opens nothing.
  if (!curSell) return;
  ShelvesPanel->Init(curSell, reply.sellprice(), reply.minprice(), reply.maxprice(), reply.fixPrice());
}

void AuctionSellView::GoodsListEvent(int index, const Any&) {
  // Set before the panel opens, because its nested view saves this index to restore on closing.
  AuctionHouseData::CurrentGoodsIndex = index;
  if (const auto row = GoodsList->CellAt<AuctionBuyGoodsItem>(index)) OffShelvesPanel->Init(row);
}

void AuctionSellView::EquipDataHandle(const Any& payload) {
  const Ptr<EquipMgr::EquipRetnObj> change = As<EquipMgr::EquipRetnObj>(payload);
  // Other equipment changes are ignored.
  if (!change || change->type != EquipMgr::EquipRetnType::TakeOffAll) return;
  // Asks for the price only if the player agreed to the removal here, and once per agreement; a
  // removal made elsewhere finds no item waiting.
  if (const Ptr<BagItem> item = std::exchange(currentBagItem, nullptr)) PriceRequest(item);
}

}  // namespace kelm
