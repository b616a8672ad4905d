#include "features/bag/windows/PlayerBagItemData.h"

#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "features/bag/BagCommonItem.h"
#include "features/bag/windows/BindPlayerBagData.h"
#include "features/equipment/LockedBagItem.h"
#include "ui/framework/WhileShown.h"
#include "ui/framework/tips/TipsMgr.h"
#include "ui/widgets/sp2dFilledSprite.h"

namespace kelm {
namespace {

// Asked before an item with gems is sold.
constexpr int kMsgTakeGemsOut = 100707;

}  // namespace

COMPONENT(PlayerBagItemData, BaseItemUi, FIELDS(m_CheckIcon, maskIcon, selClick, selIcon, newFlag, cellLockedIcon),
          HANDLERS(ItemClick));

void PlayerBagItemData::OnStarted() {
  BaseItemUi::OnStarted();
  parent = GetNode()->GetComponentInParent<BindPlayerBagData>();
}

void PlayerBagItemData::OnShown() {
  BaseItemUi::OnShown();
  WhileShown::Of(this).Listen(TipsMgr::Inst().CloseItemRetn, {this, &PlayerBagItemData::OnTipClosed});
}

void PlayerBagItemData::BindData(const Any& data) {
  BaseItemUi::BindData(data);
  for (const Ref<Node>& part : {m_CheckIcon, selClick, cellLockedIcon, newFlag}) part->SetActive(false);
  if (As<LockedBagItem>(data)) {
    cellLockedIcon->SetActive(true);
    maskIcon->SetActive(false);
    return;
  }
  const Ptr<BagItem> item = As<BagItem>(data);
  if (item) {
    // The mark shows on the first binding only.
    newFlag->SetActive(item->isNew);
    item->isNew = false;
  }
  ShowSale(item);
  ShowMask();
}

void PlayerBagItemData::ShowSale(const Ptr<BagItem>& item) {
  if (!parent) parent = GetNode()->GetComponentInParent<BindPlayerBagData>();
  if (!parent || !parent->sell) return;
  if (!item) {
    selClick->SetActive(false);
    return;
  }
  sel = parent->VerifySetItem(item);
  selIcon->SetActive(sel);
  parent->SetSellItem(item, sel);
  selClick->SetActive(item->isCanSell());
}

// A locked grid has no tip: the grid hears of the tap, and offers to open more grids.
void PlayerBagItemData::ShowTip() {
  if (As<LockedBagItem>(m_Data)) {
    SelectCell();
  } else {
    BaseItemUi::ShowTip();
  }
}

void PlayerBagItemData::ItemClick() {
  const Ptr<BagItem> item = As<BagItem>(m_Data);
  if (!item || !parent) return;
  if (TipsMgr::IsSwithToInlay(item, kMsgTakeGemsOut)) return;
  sel = !sel;
  selIcon->SetActive(sel);
  parent->SetSellItem(item, sel);
}

void PlayerBagItemData::Update() { ShowMask(); }

void PlayerBagItemData::ShowMask() {
  const Ptr<BagCommonItem> item = As<BagCommonItem>(m_Data);
  const float progress = item ? item->CDProgress() : 0;
  maskIcon->SetActive(progress > 0);
  if (progress > 0) maskIcon->SetFillAmount(progress);
}

void PlayerBagItemData::SetSelected() {
  BaseItemUi::SetSelected();
  m_CheckIcon->SetActive(static_cast<bool>(As<BagItem>(m_Data)));
}

void PlayerBagItemData::SetUnSelected() {
  BaseItemUi::SetUnSelected();
  m_CheckIcon->SetActive(false);
}

void PlayerBagItemData::OnTipClosed(const Any&) { m_CheckIcon->SetActive(false); }

}  // namespace kelm
