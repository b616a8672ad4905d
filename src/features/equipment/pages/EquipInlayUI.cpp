/*
 * Keeps one shown piece in step with the selection that EquipMgr holds. Showing the page settles
 * the piece first, then hands it to the content and to the piece list, whose choice comes back
 * through SelRetn. ShowData is the way in for each new piece, and its flag decides whether the gem
 * list is refilled too, so bag and equipment updates redraw the holes and attributes without
 * touching that list.
 */
#include "features/equipment/pages/EquipInlayUI.h"

#include "config/tables/Equip.h"
#include "config/tables/Item.h"
#include "core/events/GameEvent.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "features/bag/BagCommonItem.h"
#include "features/bag/BagLibrary.h"
#include "features/bag/BagMgr.h"
#include "features/equipment/EquipItem.h"
#include "features/equipment/EquipMgr.h"
#include "features/equipment/pages/EquipGemListUI.h"
#include "features/equipment/windows/EquipListUI.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/WhileShown.h"
#include "ui/framework/items/BaseItemUi.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {

COMPONENT(EquipInlayUI, Component,
          FIELDS(equipListObj, gemListObj, equipGemItemContainer1, equipGemItemContainer2, equipGemAttriItemContainer,
                 equipObj, contentObj),
          HANDLERS(EquipBtn));

namespace {

constexpr int kMsgNoEquipment = 100497;
constexpr int kGemsAndRunes = 10;
constexpr int kWeaponSlot = 1;
constexpr int kClothesSlot = 2;

Ptr<EquipItem> FirstAt(const BagLibrary& library, int slot) {
  for (const Ptr<BagItem>& item : library.mList) {
    const auto piece = As<EquipItem>(item);
    if (piece && piece->identified && piece->equipSlotPos() == slot) return piece;
  }
  return nullptr;
}

}  // namespace

// The row's subType picks the slot: 60 leads to the weapon slot, 80 to the clothes slot, and a
// value outside 51 to 90 keeps the current piece. Worn pieces are searched before carried ones; if
// neither has an identified piece for the slot the result is null, and the page then shows no
// piece.
Ptr<EquipItem> EquipInlayUI::PieceForRune(const Ptr<EquipItem>& current) {
  const auto item = As<BagCommonItem>(EquipMgr::Inst().bagItem);
  const auto row = item ? ConfigMgr::GetItemItemCfg(item->id()) : nullptr;
  if (!row || row->functionType != kGemsAndRunes) return current;
  int slot = 0;
  if (row->subType >= 51 && row->subType <= 70) slot = kWeaponSlot;
  if (row->subType >= 71 && row->subType <= 90) slot = kClothesSlot;
  if (slot == 0) return current;
  if (Ptr<EquipItem> worn = FirstAt(*GameData::playerProperty()->equipLib, slot)) return worn;
  return FirstAt(*BagMgr::Inst().EquipLibrary(), slot);
}

void EquipInlayUI::OnShown() {
  EquipMgr& manager = EquipMgr::Inst();
  const Ptr<EquipItem> piece = PieceForRune(manager.equipItem());
  if (piece) manager.set_equipItem(piece);
  equipListObj->SelRetn = {this, &EquipInlayUI::SelRetn};
  ShowData(piece, true);
  equipListObj->ShowData(piece, true);
  WhileShown& shown = WhileShown::Of(this);
  shown.Listen(enumGameEvent::BagDataChange, {this, &EquipInlayUI::Redraw});
  shown.Listen(enumGameEvent::Player_Equip_Update, {this, &EquipInlayUI::Redraw});
}

void EquipInlayUI::OnHidden() {
  if (mEquipItem) mEquipItem->ClearSlotDataToCache();
  // Forgetting the bag item here lets the next showing start from the selected piece, unless a
  // rune is set again before it.
  EquipMgr::Inst().bagItem = nullptr;
}

void EquipInlayUI::ShowData(const Ptr<EquipItem>& equipItem, bool isRefreshGem) {
  mEquipItem = equipItem;
  contentObj->SetActive(static_cast<bool>(equipItem));
  if (!equipItem) {
    // The gem list is emptied even when no refresh was asked for, since without a piece there are
    // no types to fit.
    gemListObj->ShowData(List<int>(), true);
    return;
  }
  ShowContent();
  if (!isRefreshGem) return;
  List<int> types;
  if (const auto fitting = equipItem->gemConfig()) {
    for (const int type : fitting->gemtype) {
      // Entries of zero or less are no gem type and must not reach the list.
      if (type > 0) types.Add(type);
    }
  }
  gemListObj->ShowData(types, true);
}

void EquipInlayUI::ShowContent() {
  const EquipItem& piece = *mEquipItem;
  equipObj->BindData(mEquipItem);
  equipGemItemContainer1->SetActive(true);
  equipGemItemContainer2->SetActive(false);
  equipGemItemContainer1->BindData(piece.slotList());
  equipGemItemContainer1->Show();
  equipGemAttriItemContainer->BindData(piece.equipGemList());
  equipGemAttriItemContainer->Show();
}

// The updates replace the pieces' objects, so the shown one is found again by the selection.
void EquipInlayUI::Redraw(const Any&) {
  if (!mEquipItem) return;
  const Ptr<EquipItem> current = EquipMgr::Inst().equipItem();
  ShowData(current ? current : mEquipItem, false);
}

void EquipInlayUI::SelRetn(const Ptr<EquipItem>& equipItem) {
  EquipMgr::Inst().set_equipItem(equipItem);
  ShowData(equipItem, true);
}

void EquipInlayUI::EquipBtn() {
  if (!EquipMgr::Inst().equipItem()) AlertMgr::Inst().ShowMsg(kMsgNoEquipment);
}

}  // namespace kelm
