/*
 * Shows one of the player's listings and sends the request to take it off sale. Init copies the
 * listing out of the clicked row, and the price, time and request code all work from that copy
 * until Hide drops it. The nested panel of other sellers' goods is shown and hidden along with
 * this one. The server's answer is not read here: AuctionSellView reports it and asks for the list
 * again.
 */
#include "features/trade/auction/AuctionOffShelvesPanel.h"

#include <algorithm>

#include "base/Format.h"
#include "config/lookups/AuctionFee.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "features/bag/BagItem.h"
#include "features/mail/MailMgr.h"
#include "features/trade/auction/AuctionBuyGoodsItem.h"
#include "features/trade/auction/AuctionHouseData.h"
#include "features/trade/auction/AuctionOtherSellView.h"
#include "features/trade/auction/AuctionShelvesPanel.h"
#include "features/trade/auction/LeftCoin.h"
#include "net/GameNetWork.h"
#include "protocol/Records.h"
#include "ui/framework/WhileShown.h"
#include "ui/framework/items/BaseItemUi.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Colors.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {
namespace {

constexpr int kCoinGap = 20;

}  // namespace

COMPONENT(AuctionOffShelvesPanel, Component,
          FIELDS(TipPanel, IMGCoinDiamond, IMGCoinGold, PDiamond, PGoldSilver, LNum, LTime, LName, LDesFunc, BItem,
                 OtherSellPanel, PriceDiamond, TotalDiamond, TexDiamond, PriceGold, TotalGold, TexGold),
          HANDLERS(OffShelvesEvent, CloseEvent, HelpEvent, TipPanelEvent));

void AuctionOffShelvesPanel::OnShown() {
  Component::OnShown();
  WhileShown::Of(this).Repeat(0, 1, {this, &AuctionOffShelvesPanel::CountDownTime});
}

// The row must carry a listing, as it is read without a check; the bag item may be null, which
// leaves the name and description empty.
void AuctionOffShelvesPanel::Init(const Ref<AuctionBuyGoodsItem>& goodsItem) {
  TipPanel->SetActive(false);
  _auctioneerItemData = goodsItem->auctioneerItemData;
  const Ptr<BagItem> item = goodsItem->bagItem;
  LName->SetText(item ? UIUtility::HandlerQuilityTxt(item->Quality(), item->name()) : "");
  BItem->BindData(item);
  LDesFunc->SetText(item ? AuctionShelvesPanel::ShortDescription(*item) : "");
  // Fills the time at once instead of leaving the previous listing's text until the next tick.
  CountDownTime();
  InitCoinType(static_cast<int32_t>(_auctioneerItemData->moneytype()));
  // Clears the last item's offers first, then shows the nested view so that it listens, and only
  // then asks for the new offers.
  OtherSellPanel->Reset();
  Show();
  OtherSellPanel->Init(_auctioneerItemData->data().item_id());
}

void AuctionOffShelvesPanel::Show() {
  SetActive(true);
  OtherSellPanel->Show();
}

void AuctionOffShelvesPanel::Hide() {
  // Hiding the nested view also gives the goods index back to the list behind.
  OtherSellPanel->Hide();
  SetActive(false);
  _auctioneerItemData.reset();
}

void AuctionOffShelvesPanel::CountDownTime() {
  if (_auctioneerItemData) LTime->SetText(AuctionHouseData::Instance().GetLeftTimeHM(_auctioneerItemData->lefttime()));
}

// Type 1 is gold and silver; any other value is shown as diamonds. The fee is taken from the
// total, not the unit price: 3 pieces at 250 give 750, and AuctionFee::Of gets 750.
void AuctionOffShelvesPanel::InitCoinType(int32_t pType) {
  const uint64_t unit = _auctioneerItemData->price();
  const int count = _auctioneerItemData->data().item_num();
  // A negative count is taken as 0 here; cast directly to unsigned, -1 would become a huge factor.
  const uint64_t total = unit * static_cast<uint64_t>(std::max(count, 0));
  const uint64_t fee = AuctionFee::Of(total);
  LNum->SetText(ToText(count));
  const bool gold = pType == 1;
  if (gold) {
    PriceGold->ShowGoldSilver(unit, kCoinGap);
    TotalGold->ShowGoldSilver(total, kCoinGap);
    TexGold->ShowGoldSilver(fee, kCoinGap);
  } else {
    PriceDiamond->ShowDiamond(ToText(unit));
    TotalDiamond->ShowDiamond(ToText(total));
    TexDiamond->ShowDiamond(ToText(fee));
  }
  IMGCoinGold->SetActive(gold);
  PGoldSilver->SetActive(gold);
  IMGCoinDiamond->SetActive(!gold);
  PDiamond->SetActive(!gold);
}

// The request must go out before Hide, which clears the listing that SendOffShelvesItem reads.
void AuctionOffShelvesPanel::OffShelvesEvent() {
  MailMgr::Inst().IsMailMaxToMsg();
  SendOffShelvesItem();
  Hide();
}

void AuctionOffShelvesPanel::SendOffShelvesItem() {
  // Nothing is sent once the panel has been hidden.
  if (!_auctioneerItemData) return;
  ProtoBuf::AuctioneerSoldOutReq request;
  request.set_charid(static_cast<int64_t>(GameData::playerProperty()->id));
  request.set_globalId(_auctioneerItemData->globalid());
  GameNetWork::Inst().SendDataToCenterServer(request);
}

void AuctionOffShelvesPanel::CloseEvent() { Hide(); }

void AuctionOffShelvesPanel::HelpEvent() { TipPanel->SetActive(true); }

void AuctionOffShelvesPanel::TipPanelEvent() { TipPanel->SetActive(false); }

}  // namespace kelm
