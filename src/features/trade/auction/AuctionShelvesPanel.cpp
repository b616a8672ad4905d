/*
 * Drives the form that puts one bag item up for sale. Init takes the item and its prices, builds
 * the price ladder and resets price and count; the button and keypad handlers then change one or
 * the other. Such changes go through NumPrice, which redraws the labels, the total and the fee and
 * copies the unit price into FinalPrice, the value that ShelvesEvent checks and SendShelvesItem
 * sends. The price lives in PriceGold and PriceSilver or in PriceDiamond, and CurrentPriceType
 * decides which is read. Setting these fields without NumPrice would leave the display and the
 * request on the old price.
 */
#include "features/trade/auction/AuctionShelvesPanel.h"

#include <algorithm>
#include <optional>

#include "base/Format.h"
#include "base/Text.h"
#include "config/lookups/AuctionFee.h"
#include "config/lookups/Texts.h"
#include "config/tables/Equip.h"
#include "config/tables/Item.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "features/bag/BagItem.h"
#include "features/equipment/EquipItem.h"
#include "features/trade/auction/AuctionHouseData.h"
#include "features/trade/auction/AuctionOtherSellView.h"
#include "features/trade/auction/AuctionSellView.h"
#include "features/trade/auction/LeftCoin.h"
#include "net/GameNetWork.h"
#include "protocol/Trade.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/items/BaseItemUi.h"
#include "ui/framework/parts/NumInputPanel.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Colors.h"
#include "ui/widgets/utility/Formats.h"
#include "ui/widgets/utility/Lookups.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {
namespace {

constexpr int kMsgAtTop = 100961;
constexpr int kMsgAtBottom = 100962;
constexpr int kMsgTooMany = 100609;
constexpr int kMsgNoPrice = 100512;
constexpr int kMsgBelowLowest = 100973;  // "the lowest price"
constexpr int kMsgDiamonds = 100978;     // "xxx diamonds"
constexpr int kMsgOneDiamond = 100946;
constexpr int kShortDescription = 15;
constexpr float kPadX = -150;
constexpr int kBoundGap = 14;
constexpr int kTotalGap = 20;

// A bound of whole gold hides its silver.
void ShowBound(const Ref<LeftCoin>& coin, uint64_t amount) {
  coin->ShowGoldSilver(amount, kBoundGap);
  // ShowGoldSilver switches both silver parts on whatever the amount, so they can be hidden only
  // after it.
  const bool silver = UIUtility::CoinTransform(amount).Silver != 0;
  coin->LSilver->SetActive(silver);
  coin->ImgSilver->SetActive(silver);
}

}  // namespace

COMPONENT(AuctionShelvesPanel, Component,
          FIELDS(TipPanel, LPriceGold, LPriceSilver, LPriceDiamond, LNum, LName, LDesFunc, IMGGoldHook, IMGDiamondHook,
                 PGoldSilver, PDiamond, BItem, NumPanel, OtherSellPanel, TotalCoin, TexCoin, DownLimitPrice,
                 UpLimitPrice),
          HANDLERS(CloseEvent, HelpEvent, TipPanelEvent, ShelvesEvent, NumEvent, MaxEvent, NumReduceEvent,
                   PriceAddEvent, PriceReduceEvent, PriceGoldEvent, PriceSilverEvent, PriceDiamondEvent));

int64_t AuctionShelvesPanel::PriceStep(uint32_t sellPrice, uint32_t fixPrice) {
  // Both prices are unsigned, so this check has to come before the subtraction, which would wrap
  // to a huge step. Equal prices also give 0, since 3 / 4 rounds down.
  if (fixPrice > sellPrice) return 0;
  // Adding 3 rounds the quarter up: a difference of 100 gives 25, and 101 gives 26. Any difference
  // above zero therefore gives a step of at least 1.
  return (static_cast<int64_t>(sellPrice - fixPrice) + 3) / 4;
}

std::string AuctionShelvesPanel::ShortDescription(const BagItem& item) {
  if (item.IsEquipItem()) {
    const auto row = ConfigMgr::GetEquipEquipCfg(item.id());
    return row ? UIUtility::GetProfName(static_cast<uint32_t>(row->profession)) : "";
  }
  const auto row = ConfigMgr::GetItemItemCfg(item.id());
  const std::string text = row ? row->descFunction : "";
  // A text of exactly 15 units passes whole; one of 16 is cut to 15 and gets the dots. A missing
  // row gives an empty text, which passes here too.
  if (Utf16Length(text) <= kShortDescription) return text;
  return Format("{0}...", Utf16Cut(text, kShortDescription));
}

void AuctionShelvesPanel::Init(const Ptr<BagItem>& bagItem, uint32_t sellPrice, uint32_t minPrice, uint32_t maxPrice,
                               uint32_t fixPrice) {
  DownLimit = minPrice;
  UpLimit = maxPrice;
  InitPrice = sellPrice;
  const int64_t step = PriceStep(sellPrice, fixPrice);
  PriceLi.Clear();
  PriceIndex = kLadderMiddle;
  // The suggested price sits at index 30 with 30 steps on either side: 1000 against a fixed price
  // of 900 has a step of 25, so the ladder runs from 250 to 1750. With a step of 0 all entries are
  // equal. A large step can make the low entries negative, which is why they are signed.
  for (int i = 0; i < kLadderSize; ++i) PriceLi.Add(static_cast<int64_t>(sellPrice) + (i - kLadderMiddle) * step);
  const Vec3 pad = NumPanel->GetNode()->LocalPosition();
  NumPanel->GetNode()->SetLocalPosition({kPadX, 0, pad.z});
  TipPanel->SetActive(false);
  CurrentPriceType = PriceType::en_diamod;
  // Draws the bounds and, through InitData, the first price, so the limits, InitPrice and the
  // price type must be set by now.
  InitCoinType();
  BItem->BindData(bagItem);
  LName->SetText(bagItem ? UIUtility::HandlerQuilityTxt(bagItem->Quality(), bagItem->name()) : "");
  LDesFunc->SetText(bagItem ? ShortDescription(*bagItem) : "");
  OtherSellPanel->Reset();
  // Also activates the panel of other sales, which has just been reset; it is filled afterwards,
  // and only when there is an item to look up.
  Show();
  if (bagItem) OtherSellPanel->Init(static_cast<uint32_t>(bagItem->id()));
}

void AuctionShelvesPanel::Show() {
  SetActive(true);
  OtherSellPanel->Show();
}

void AuctionShelvesPanel::Hide() {
  OtherSellPanel->Hide();
  SetActive(false);
}

void AuctionShelvesPanel::CloseEvent() { Hide(); }

void AuctionShelvesPanel::HelpEvent() { TipPanel->SetActive(true); }

void AuctionShelvesPanel::TipPanelEvent() { TipPanel->SetActive(false); }

void AuctionShelvesPanel::InitCoinType() {
  const bool gold = CurrentPriceType == PriceType::en_gold;
  if (gold) {
    ShowBound(DownLimitPrice, DownLimit);
    ShowBound(UpLimitPrice, UpLimit);
  } else {
    DownLimitPrice->ShowDiamond(ToText(DownLimit));
    UpLimitPrice->ShowDiamond(ToText(UpLimit));
  }
  PGoldSilver->SetActive(gold);
  PDiamond->SetActive(!gold);
  IMGGoldHook->SetActive(false);
  IMGDiamondHook->SetActive(false);
  InitData();
}

void AuctionShelvesPanel::InitData() {
  PriceGold = UIUtility::CoinTransform(InitPrice).Gold;
  PriceSilver = UIUtility::CoinTransform(InitPrice).Silver;
  PriceDiamond = InitPrice;
  // The count starts at 1 without a look at the stack, so this can run before Init has bound the
  // item.
  Num = 1;
  NumPrice();
}

uint64_t AuctionShelvesPanel::UnitPrice() const {
  if (CurrentPriceType == PriceType::en_gold)
    return PriceGold * UIUtility::kCopperInGold + PriceSilver * UIUtility::kCopperInSilver;
  return PriceDiamond;
}

// In diamonds the product fits in 64 bits: the unit price comes from 32-bit values, and the count
// is held to a stack of at most INT32_MAX.
uint64_t AuctionShelvesPanel::Total() const { return UnitPrice() * Num; }

uint64_t AuctionShelvesPanel::TotalFee() const { return AuctionFee::Of(Total()); }

void AuctionShelvesPanel::NumPrice() {
  LPriceGold->SetText(Format("{0:N0}", PriceGold));
  LPriceSilver->SetText(ToText(PriceSilver));
  LPriceDiamond->SetText(Format("{0:N0}", PriceDiamond));
  LNum->SetText(ToText(Num));
  if (CurrentPriceType == PriceType::en_gold) {
    TotalCoin->ShowGoldSilver(Total(), kTotalGap);
    TexCoin->ShowGoldSilver(TotalFee(), kTotalGap);
  } else {
    TotalCoin->ShowDiamond(ToText(Total()));
    TexCoin->ShowDiamond(ToText(TotalFee()));
  }
  // Taken from the same fields that were just drawn, so the sale is checked and sent at the unit
  // price on display.
  FinalPrice = UnitPrice();
}

void AuctionShelvesPanel::StorePrice(uint64_t price) {
  if (CurrentPriceType == PriceType::en_gold) {
    PriceGold = UIUtility::CoinTransform(price).Gold;
    PriceSilver = UIUtility::CoinTransform(price).Silver;
  } else {
    PriceDiamond = price;
  }
  NumPrice();
}

// The ladder has no price past its ends, so the position stays on them.
void AuctionShelvesPanel::StepTo(int32_t index, bool up) {
  PriceIndex = std::clamp(index, 0, static_cast<int32_t>(PriceLi.Count()) - 1);
  const int64_t step = PriceLi.IsEmpty() ? 0 : PriceLi[PriceIndex];
  // Negative ladder entries count as 0 here; cast directly, they would become enormous unsigned
  // prices.
  const uint64_t price = static_cast<uint64_t>(std::max<int64_t>(step, 0));
  // Only the bound in the direction of travel applies. With a step of 25 and an upper limit of
  // 1110, going up from 1100 finds 1125 and stores 1110; the next press gets the message instead.
  StorePrice(up ? std::min(price, UpLimit) : std::max(price, DownLimit));
}

// A step goes from the price shown, which the keypad may have set off the ladder: up to the first ladder price above
// it, down to the last one below it.
std::optional<int32_t> AuctionShelvesPanel::NextOnLadder(bool up) const {
  const auto shown = static_cast<int64_t>(UnitPrice());
  const auto count = static_cast<int32_t>(PriceLi.Count());
  for (int32_t i = 0; i < count; ++i) {
    // The ladder never descends, so walking it from the bottom for a step up, and from the top for
    // a step down, makes the first match the nearest one. From a typed 1010 on a ladder of 975,
    // 1000, 1025, up gives 1025 and down gives 1000. The strict comparison passes over entries
    // equal to the price shown, so a ladder of equal entries cannot return the same price as a
    // step.
    const int32_t at = up ? i : count - 1 - i;
    if (up ? PriceLi[at] > shown : PriceLi[at] < shown) return at;
  }
  return std::nullopt;
}

// A step goes no further than a bound, nor past the ladder's last price that way; a price at one, or typed beyond
// it, stays, and the bound's message says why the button does nothing.
void AuctionShelvesPanel::PriceAddEvent() {
  const auto next = UnitPrice() < UpLimit ? NextOnLadder(true) : std::nullopt;
  if (!next) return AlertMgr::Inst().ShowMsg(kMsgAtTop);
  StepTo(*next, true);
}

void AuctionShelvesPanel::PriceReduceEvent() {
  const auto next = UnitPrice() > DownLimit ? NextOnLadder(false) : std::nullopt;
  if (!next) return AlertMgr::Inst().ShowMsg(kMsgAtBottom);
  StepTo(*next, false);
}

void AuctionShelvesPanel::PriceGoldEvent() {
  NumPanel->Show(LPriceGold, {this, &AuctionShelvesPanel::PriceGoldChange}, nullptr);
}

void AuctionShelvesPanel::PriceSilverEvent() {
  NumPanel->Show(LPriceSilver, {this, &AuctionShelvesPanel::PriceSilverChange}, nullptr);
}

void AuctionShelvesPanel::PriceDiamondEvent() {
  NumPanel->Show(LPriceDiamond, {this, &AuctionShelvesPanel::PriceDiamondChange}, nullptr);
}

void AuctionShelvesPanel::PriceGoldChange() {
  PriceGold = AuctionHouseData::TextToUInt64(LPriceGold->GetText());
  NumPrice();
}

void AuctionShelvesPanel::PriceSilverChange() {
  // Silver above 99 is cut, not carried into gold: typing 150 leaves 99, and NumPrice writes that
  // back to the label.
  PriceSilver = std::min(AuctionHouseData::TextToUInt64(LPriceSilver->GetText()), kMostSilver);
  NumPrice();
}

// A typed price keeps below the house's highest: past it the digits stop at once, since more of them only raise it.
// One below the lowest stands as typed, so that a price can be typed from its first digit, and the sale refuses it
// with the lowest named: the panel never sells at a price that the player did not see. An empty price stays empty,
// and the sale asks for one.
void AuctionShelvesPanel::PriceDiamondChange() {
  const uint64_t typed = AuctionHouseData::TextToUInt64(LPriceDiamond->GetText());
  PriceDiamond = std::min(typed, UpLimit);
  NumPrice();
  if (typed > UpLimit) AlertMgr::Inst().ShowMsg(kMsgAtTop);
}

// In words: a floating message draws no coin icons.
std::string AuctionShelvesPanel::LowestText() const {
  if (CurrentPriceType == PriceType::en_gold) {
    // The amount is capped before the cast to int, since a limit above INT32_MAX would otherwise
    // turn negative.
    return UIUtility::GetGoldName(static_cast<int>(std::min<uint64_t>(DownLimit, INT32_MAX)));
  }
  return DownLimit == 1 ? Utility::getMsgContentFromId(kMsgOneDiamond)
                        : Utility::getMsgContentFromId(kMsgDiamonds, DownLimit);
}

uint64_t AuctionShelvesPanel::Stack() const {
  // A negative count is treated as 0, as is a missing item, because the cast to unsigned would
  // turn it into a nearly unlimited stack.
  return BItem->mItem ? static_cast<uint64_t>(std::max(BItem->mItem->num, 0)) : 0;
}

void AuctionShelvesPanel::NumEvent() {
  Num = 0;
  NumPrice();
  // NumPrice has just written "0" into the label; it is blanked so that typing starts from an
  // empty field. If the keypad closes with nothing entered, NumPanelHide puts the count back to 1.
  LNum->SetText("");
  NumPanel->Show(LNum, {this, &AuctionShelvesPanel::NumChange}, {this, &AuctionShelvesPanel::NumPanelHide});
}

void AuctionShelvesPanel::NumChange() {
  // More than the stack holds becomes the whole stack: typing 50 with 20 in the bag gives 20.
  Num = std::min(AuctionHouseData::TextToUInt64(LNum->GetText()), Stack());
  NumPrice();
  if (Num == 0) LNum->SetText("");
}

void AuctionShelvesPanel::NumPanelHide() {
  if (Num == 0) Num = 1;
  NumPrice();
}

void AuctionShelvesPanel::NumReduceEvent() {
  Num = AuctionHouseData::TextToUInt64(LNum->GetText());
  if (Num <= 1) return;
  // The lowered count goes through the label because NumChange reads it from there, and so the
  // stack limit applies again. A count of 1 or less never gets this far.
  LNum->SetText(ToText(Num - 1));
  NumChange();
}

void AuctionShelvesPanel::MaxEvent() {
  Num = Stack();
  NumPrice();
}

void AuctionShelvesPanel::ShelvesEvent() {
  if (AuctionSellView::MySellNum >= AuctionSellView::kMostOnSale) {
    AlertMgr::Inst().ShowMsg(kMsgTooMany);
    Hide();
    return;
  }
  // Zero is tested before the lower limit, so that a price not yet entered gets its own message
  // and not the one about the lowest price.
  if (FinalPrice == 0) {
    AlertMgr::Inst().ShowMsg(kMsgNoPrice);
    return;
  }
  if (FinalPrice < DownLimit) {
    AlertMgr::Inst().ShowMsg(kMsgBelowLowest, LowestText());
    return;
  }
  // The count is 0 while the keypad is open and empty, or after MaxEvent with an empty stack. The
  // panel stays open and nothing is sent.
  if (Num == 0) return;
  // The panel stays until the house answers: a refusal then says why over what was chosen, which is kept.
  SendShelvesItem();
}

void AuctionShelvesPanel::SendShelvesItem() {
  ProtoBuf::AuctioneerSaleItemReq request;
  request.set_charid(static_cast<int64_t>(GameData::playerProperty()->id));
  request.set_hour(kHours);
  request.set_index(BItem->mItem ? static_cast<int32_t>(BItem->mItem->gid) : 0);
  request.set_itemnum(static_cast<int32_t>(std::min<uint64_t>(Num, INT32_MAX)));
  request.set_price(FinalPrice);
  request.set_type(static_cast<ProtoBuf::AuctioneerSaleItemReq::enmoneytype>(CurrentPriceType));
  const std::string name = BItem->mItem ? BItem->mItem->name() : std::string();
  // Uses the count from the request, already capped to 32 bits, so the name kept agrees with what
  // was sent. A single piece goes without a number.
  shelvedName = request.itemnum() > 1 ? Format("{0} ×{1}", name, request.itemnum()) : name;
  GameNetWork::Inst().SendDataToLogicServer(request);
}

}  // namespace kelm
