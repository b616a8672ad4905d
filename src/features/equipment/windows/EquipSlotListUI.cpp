/*
 * Lists the player's equipment slots by position and reports the chosen one through SelRetn. The
 * list works on its own library, refilled from the player's at each ShowListData and emptied on
 * hiding. A row draws its slot together with the piece worn in it, and draws again on bag and
 * player updates while it is shown.
 */
#include "features/equipment/windows/EquipSlotListUI.h"

#include <limits>

#include "base/Format.h"
#include "config/lookups/Texts.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/equipment/EquipItem.h"
#include "features/equipment/EquipSlotLibrary.h"
#include "protocol/Enums.h"
#include "ui/framework/WhileShown.h"
#include "ui/framework/items/BaseItemUi.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Icons.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {

COMPONENT(EquipSlotListUI, Component, FIELDS(listItemContainer));
COMPONENT(EquipSlotItemUI, BaseItem,
          OPTIONAL(slotIconObj, baseItemUi, nameObj, scoreObj, strengthenLvObj, selectObj, unSelectedObj));

namespace {

// The highest int, an index that no row reaches, so that no row counts as clicked.
constexpr int kNoCell = std::numeric_limits<int>::max();
constexpr int kMsgSlotName = 100437;
// The base of a run of messages: the slot's position is added to it, so position 2 reads message
// 100070.
constexpr int kMsgPositionNames = 100068;

}  // namespace

EquipSlotListUI::EquipSlotListUI() : lib(New<EquipSlotLibrary>()) {}

void EquipSlotListUI::ShowData(const Ptr<EquipSlotItem>& equipItem) { ShowListData(equipItem, true); }

void EquipSlotListUI::ShowListData(const Ptr<EquipSlotItem>& item, bool isShowToSel) {
  lib->ClearAll();
  // Filled into the list's own library, so the sort below leaves the order of the player's slots
  // alone.
  lib->AddItemFromLibrary(*GameData::playerProperty()->equipSlotLib);
  lib->SortEquipByPosition();
  ItemContainer& container = *listItemContainer;
  if (item) {
    const int k = lib->GetItemIndex(item);
    // Without isShowToSel the container's selIndex keeps its former value and just the clicked row
    // is set.
    if (isShowToSel) container.selIndex = k;
    container.clickSelIndex = k;
  } else {
    container.selIndex = ItemContainer::kNone;
    container.clickSelIndex = kNoCell;
  }
  // Attached before the container is bound and shown, so that a selection reported during those
  // calls reaches the page.
  container.m_selIndexRes += {this, &EquipSlotListUI::EquipSelIndexRes};
  container.BindData(lib->mList);
  container.Show();
}

void EquipSlotListUI::EquipSelIndexRes(int, const Any& data) {
  if (SelRetn) SelRetn(As<EquipSlotItem>(data));
}

void EquipSlotListUI::OnHidden() { lib->ClearAll(); }

// The position's name is looked up first and then put into the slot name message as its argument.
std::string EquipSlotItemUI::SlotName(const EquipSlotItem& slot) {
  return Utility::getMsgContentFromId(kMsgSlotName, Utility::getMsgContentFromId(kMsgPositionNames + slot.position()));
}

void EquipSlotItemUI::OnShown() {
  BaseItem::OnShown();
  WhileShown::Of(this).Listen(enumGameEvent::BagDataChange, {this, &EquipSlotItemUI::Rebind});
  WhileShown::Of(this).Listen(enumGameEvent::Player_Info_Update, {this, &EquipSlotItemUI::Rebind});
}

// Clears the slot's cached data before letting go of the slot; afterwards equipItem is null until
// the next BindData.
void EquipSlotItemUI::OnHidden() {
  if (equipItem) equipItem->ClearSlotDataToCache();
  equipItem = nullptr;
}

void EquipSlotItemUI::Rebind(const Any&) {
  if (m_Data) BindData(m_Data);
}

void EquipSlotItemUI::BindData(const Any& data) {
  BaseItem::BindData(data);
  equipItem = As<EquipSlotItem>(data);
  if (!equipItem) return;
  // Null for an empty slot. The score is then blank, but the strengthen level still shows, since
  // it belongs to the slot and not to the piece.
  const Ptr<EquipItem> worn = equipItem->equipItem();
  if (baseItemUi) baseItemUi->BindData(worn ? Any(Ptr<BagItem>(worn)) : Any());
  if (scoreObj) scoreObj->SetText(worn ? ToText(worn->score()) : std::string());
  if (strengthenLvObj) strengthenLvObj->SetText(ToText(equipItem->level));
  if (nameObj) nameObj->SetText(SlotName(*equipItem));
  if (slotIconObj) {
    // The empty slot's picture lies over the item slot, so it shows only while nothing is worn there.
    slotIconObj->SetSprite(UIUtility::GetDefultIcon(static_cast<ProtoBuf::EEquipPos>(equipItem->gid)));
    slotIconObj->GetNode()->SetActive(!worn);
  }
}

void EquipSlotItemUI::ShowMarks(bool selected) {
  if (selectObj) selectObj->SetActive(selected);
  if (unSelectedObj) unSelectedObj->SetActive(!selected);
}

void EquipSlotItemUI::SetSelected() {
  ShowMarks(true);
  BaseItem::SetSelected();
}

void EquipSlotItemUI::SetUnSelected() {
  ShowMarks(false);
  BaseItem::SetUnSelected();
}

}  // namespace kelm
