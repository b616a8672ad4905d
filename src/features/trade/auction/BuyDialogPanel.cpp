/*
 * Runs the dialog for buying some pieces of one listing. Init stores the listing and starts the
 * count at 1; the buttons and the keypad then change _num within _maxNum, and NumPrice redraws the
 * count, unit price and total from the stored fields. ComfirmEvent refuses a count of 0, and
 * otherwise sends the request and closes the dialog at once. _priceType selects both the coin
 * display and the balance that MaxEvent spends.
 */
#include "features/trade/auction/BuyDialogPanel.h"

#include <algorithm>
#include <limits>

#include "base/Format.h"
#include "config/tables/Equip.h"
#include "config/tables/Item.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "features/bag/BagItem.h"
#include "features/trade/TradeRules.h"
#include "features/trade/auction/AuctionHouseData.h"
#include "features/trade/auction/LeftCoin.h"
#include "net/GameNetWork.h"
#include "protocol/Attributes.h"
#include "protocol/Trade.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/items/BaseItemUi.h"
#include "ui/framework/parts/NumInputPanel.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {
namespace {

constexpr int kMsgNoCount = 100881;
constexpr float kPadX = -340;
constexpr int kCoinGap = 20;

}  // namespace

COMPONENT(BuyDialogPanel, Component,
          FIELDS(BtnReduce, BtnAdd, LName, LDesFunc, LNum, PDiamond, PGoldSilver, Item, NumPanel, PriceDiamond,
                 TotalDiamond, PriceGold, TotalGold),
          HANDLERS(CloseEvent, ComfirmEvent, ReduceEvent, AddEvent, MaxEvent, NumEvent));

int BuyDialogPanel::MaxAffordable(uint64_t balance, uint64_t price, int maxNum) {
  // A free listing has no unit price to divide a balance by, so it leaves early with the whole
  // stock.
  if (price == 0) return maxNum;
  // The unit price is signed from here on; the cap keeps a value above the int64 range from
  // turning negative.
  const int64_t unit = static_cast<int64_t>(std::min<uint64_t>(price, std::numeric_limits<int64_t>::max()));
  // The smaller of purse and stock wins: 1000 at 300 each pays for 3, so a stock of 5 gives 3 and
  // a stock of 2 gives 2.
  return std::min(TradeRules::Affordable(balance, unit), std::max(maxNum, 0));
}

void BuyDialogPanel::Init(int maxNum, uint64_t id, uint64_t price, uint32_t priceType, int configId,
                          const Ptr<BagItem>& bagItem) {
  _maxNum = maxNum;
  _id = id;
  _configId = configId;
  _price = price;
  _priceType = priceType;
  _num = 1;
  // Reads the price, its type and the count, so it has to follow the assignments above.
  NumPrice();
  // With a single piece there is no count to choose, so both buttons go; NumEvent keeps the keypad
  // closed in the same case.
  BtnReduce->SetActive(_maxNum != 1);
  BtnAdd->SetActive(_maxNum != 1);
  PGoldSilver->SetActive(_priceType == kGoldSilver);
  PDiamond->SetActive(_priceType != kGoldSilver);
  // The item only decides which table to search; the row is found by _configId. Without an item
  // the item table is used, and a missing row leaves the name blank.
  if (bagItem && bagItem->IsEquipItem()) {
    const auto row = ConfigMgr::GetEquipEquipCfg(_configId);
    LName->SetText(row ? row->name : "");
  } else {
    const auto row = ConfigMgr::GetItemItemCfg(_configId);
    LName->SetText(row ? row->name : "");
  }
  LDesFunc->SetText(ToText(_maxNum));
  Item->BindData(bagItem);
  if (Item->numObj) Item->numObj->SetActive(false);
  Show();
}

void BuyDialogPanel::Show() { SetActive(true); }

void BuyDialogPanel::Hide() { SetActive(false); }

uint64_t BuyDialogPanel::Total() const { return static_cast<uint64_t>(std::max(_num, 0)) * _price; }

// Sets the count and its label only; the total stays as it was until NumPrice runs.
void BuyDialogPanel::NumS(int value) {
  _num = value;
  LNum->SetText(value == 0 ? "" : ToText(value));
}

void BuyDialogPanel::NumPrice() {
  LNum->SetText(ToText(_num));
  if (_priceType == kGoldSilver) {
    PriceGold->ShowGoldSilver(_price, kCoinGap);
    TotalGold->ShowGoldSilver(Total(), kCoinGap);
  } else {
    PriceDiamond->ShowDiamond(ToText(_price));
    TotalDiamond->ShowDiamond(ToText(Total()));
  }
}

void BuyDialogPanel::ReduceEvent() {
  if (_num <= 1) return;
  --_num;
  NumPrice();
}

void BuyDialogPanel::AddEvent() {
  if (_num >= _maxNum) return;
  ++_num;
  NumPrice();
}

void BuyDialogPanel::MaxEvent() {
  const PlayerProperty& player = *GameData::playerProperty();
  const uint64_t balance =
      player.GetAttr64(_priceType == kGoldSilver ? ProtoBuf::PlayerAttr::P_GOLD : ProtoBuf::PlayerAttr::P_DIAMOND);
  // This can be 0 when the balance does not cover one piece. The label then shows 0, and
  // ComfirmEvent answers with the message.
  _num = MaxAffordable(balance, _price, _maxNum);
  NumPrice();
}

void BuyDialogPanel::NumEvent() {
  if (_maxNum == 1) return;
  NumS(0);
  NumPrice();
  // The first call sets the count to 0 so that NumPrice draws a total of 0, but NumPrice also
  // writes "0" into the label. This second call blanks it again for typing.
  NumS(0);
  const Ref<Node> pad = NumPanel->GetNode();
  pad->SetLocalPosition({kPadX, 0, pad->LocalPosition().z});
  NumPanel->Show(LNum, {this, &BuyDialogPanel::NumChange}, {this, &BuyDialogPanel::NumPanelHide});
}

void BuyDialogPanel::NumChange() {
  const uint32_t typed = AuctionHouseData::TextToUInt(LNum->GetText());
  // The comparison is made in 64 bits, and the result is at most _maxNum, so it fits an int:
  // typing 999 with 20 on offer gives 20.
  _num = static_cast<int>(std::min<uint64_t>(typed, static_cast<uint64_t>(std::max(_maxNum, 0))));
  NumPrice();
  if (_num == 0) NumS(0);
}

void BuyDialogPanel::NumPanelHide() {
  // A count other than 0 was already drawn by NumChange. Only an empty entry needs replacing, with
  // 1.
  if (_num != 0) return;
  _num = 1;
  NumPrice();
}

void BuyDialogPanel::ComfirmEvent() {
  if (_num == 0) {
    AlertMgr::Inst().ShowMsg(kMsgNoCount);
    return;
  }
  SendBuyItem();
  Hide();
}

void BuyDialogPanel::SendBuyItem() {
  ProtoBuf::AuctioneerBuyItemReq request;
  request.set_charid(static_cast<int64_t>(GameData::playerProperty()->id));
  request.set_globalId(_id);
  request.set_itemid(static_cast<uint32_t>(_configId));
  request.set_itemnum(static_cast<uint32_t>(_num));
  // The protocol carries the unit price in 32 bits; the server prices the listing itself.
  request.set_itemprice(static_cast<uint32_t>(_price));
  GameNetWork::Inst().SendDataToCenterServer(request);
}

void BuyDialogPanel::CloseEvent() { Hide(); }

}  // namespace kelm
