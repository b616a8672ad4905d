/*
 * Shows one auction lot as a row of a list: its item, count, level, price and time left. BindData
 * fills the row and keeps its own copy of the lot, from which the countdown goes on reading while
 * the row is shown. Selection only switches two nodes, and binding new data clears it.
 */
#include "features/trade/auction/AuctionBuyGoodsItem.h"

#include "base/Format.h"
#include "config/tables/Equip.h"
#include "config/tables/Item.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/bag/BagItem.h"
#include "features/bag/BagMgr.h"
#include "features/trade/auction/AuctionHouseData.h"
#include "protocol/Records.h"
#include "ui/framework/WhileShown.h"
#include "ui/framework/items/BaseItemUi.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Colors.h"
#include "ui/widgets/utility/Formats.h"
#include "ui/widgets/utility/Icons.h"

namespace kelm {

// Fields in the optional list may be missing from a layout, so the code tests each for null before
// use. The others are used without a test and have to be there.
COMPONENT(AuctionBuyGoodsItem, BaseItem,
          FIELDS(UnSelected, Selected, LName, LDiamondPrice, LGoldPrice, LSilverPrice, PDiamond, PGoldSilver, Item),
          OPTIONAL(LLevel, LTime, IconFocus, ImgProf, LNum));

// A count equal to kMostShown is still written out; the short form begins one above it.
std::string AuctionBuyGoodsItem::CountText(int count) { return count > kMostShown ? "9999..." : ToText(count); }

void AuctionBuyGoodsItem::BindData(const Any& data, int index) {
  BaseItem::BindData(data, index);
  // Calls MarkSelected and not SetUnSelected, so the look is reset without running the base
  // class's handling of a deselection.
  MarkSelected(false);
  Item->isItemOp = true;
  // Copied by value, because CountDownTime reads the time left from it long after this call. The
  // data must hold an AuctioneerItemData, as the result of the cast is used unchecked.
  auctioneerItemData = *Cast<ProtoBuf::AuctioneerItemData>(data);
  const ProtoBuf::ItemProtoInfo& record = auctioneerItemData.data();
  bagItem =
      BagMgr::Inst().NewBagItemFromId(static_cast<int>(record.item_id()), record.item_num(), ItemBindType::OutBind);
  // The bag item may be null, and the uses of it below allow for that: the name is then empty and
  // the item counts as no equipment.
  if (bagItem) bagItem->InitNetData(record);
  Item->BindData(bagItem);

  const std::string count = CountText(record.item_num());
  if (Item->numObj) Item->numObj->SetText(count);
  if (LNum) {
    // A layout with its own count label hides the number on the icon, so the count is not shown
    // twice.
    if (Item->numObj) Item->numObj->SetActive(false);
    LNum->SetText(count);
  }
  // Fills in the time at once, for a row that is bound again while already on screen.
  if (LTime) CountDownTime();

  const bool equipment = bagItem && bagItem->IsEquipItem();
  const auto equipRow = equipment ? ConfigMgr::GetEquipEquipCfg(static_cast<int>(record.item_id())) : nullptr;
  if (LLevel) {
    const auto itemRow = equipment ? nullptr : ConfigMgr::GetItemItemCfg(static_cast<int>(record.item_id()));
    // Equipment shows the level needed to wear it, anything else its item level, and a missing row
    // counts as 0.
    const int level = equipRow ? equipRow->wearLevel : itemRow ? itemRow->itemLevel : 0;
    // A level of 0 asks for none, and the column stays empty.
    LLevel->SetText(level > 0 ? ToText(level) : "");
  }
  if (ImgProf) {
    ImgProf->SetActive(equipRow != nullptr);
    if (equipRow) UIUtility::SetCommonIcon(ImgProf, UIUtility::GetVocationIconByType(equipRow->profession));
  }
  LName->SetText(bagItem ? UIUtility::HandlerQuilityTxt(bagItem->Quality(), bagItem->name()) : "");

  const uint64_t price = auctioneerItemData.price();
  // Money type 1 is paid in gold and silver, any other value in diamonds. Only the labels of the
  // visible price are written; the hidden ones keep their old text.
  const bool coins = auctioneerItemData.moneytype() == 1;
  PGoldSilver->SetActive(coins);
  PDiamond->SetActive(!coins);
  if (coins) {
    const auto coin = UIUtility::CoinTransform(price);
    LGoldPrice->SetText(Format("{0:N0}", coin.Gold));
    LSilverPrice->SetText(ToText(coin.Silver));
  } else {
    LDiamondPrice->SetText(Format("{0:N0}", price));
  }
  if (IconFocus) IconFocus->SetActive(auctioneerItemData.isfocus() != 0);
}

void AuctionBuyGoodsItem::OnShown() {
  BaseItem::OnShown();
  // The repeat is set up only for layouts with a time label; the others have nothing to refresh.
  if (LTime) WhileShown::Of(this).Repeat(0, 1, {this, &AuctionBuyGoodsItem::CountDownTime});
}

void AuctionBuyGoodsItem::CountDownTime() {
  if (LTime) LTime->SetText(AuctionHouseData::Instance().GetLeftTimeHM(auctioneerItemData.lefttime()));
}

void AuctionBuyGoodsItem::SetSelected() {
  MarkSelected(true);
  BaseItem::SetSelected();
}

void AuctionBuyGoodsItem::SetUnSelected() {
  MarkSelected(false);
  BaseItem::SetUnSelected();
}

// Keeps exactly one of the two nodes active, which is why selection changes go through here.
void AuctionBuyGoodsItem::MarkSelected(bool chosen) {
  Selected->SetActive(chosen);
  UnSelected->SetActive(!chosen);
}

}  // namespace kelm
