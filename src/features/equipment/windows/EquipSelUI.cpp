/*
 * Lets the player choose one piece from a list and reports it to the page that opened the chooser.
 * A choice arrives through the container's item callback, either from the container itself or from
 * a cell's tip, and both ways end in SelItemRetn. The cell draws the piece's figures and supplies
 * that tip.
 */
#include "features/equipment/windows/EquipSelUI.h"

#include "base/Format.h"
#include "config/tables/Equip.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "features/equipment/EquipItem.h"
#include "features/equipment/windows/EquipRefineStarUI.h"
#include "ui/framework/tips/TipsMgr.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Lookups.h"

namespace kelm {

COMPONENT(EquipSelUI, Component, FIELDS(itemContainer), OPTIONAL(closeBtn, noContentObj), HANDLERS(Hide));
COMPONENT(EquipSelItemUI, BaseItemUi,
          OPTIONAL(scoreObj, comatObj, refineLvObj, strengthenLvObj, gemItemContainer, runeSlotItemObj, starUI,
                   selectObj, unSelectedObj));

void EquipSelUI::OnCreated() {
  Component::OnCreated();
  itemContainer->m_ItemCallback = {this, &EquipSelUI::SelItemRetn};
}

// The new callback replaces the one from the previous opening, so a choice goes to the latest
// caller.
void EquipSelUI::Show(const List<Ptr<BagItem>>& equipList, Delegate<void(const Ptr<BagItem>&)> selRetn) {
  SetActive(true);
  mSelRetn = std::move(selRetn);
  itemContainer->ShowNewItems(equipList);
  if (noContentObj) noContentObj->SetActive(equipList.IsEmpty());
}

void EquipSelUI::Hide() { SetActive(false); }

// Hides before reporting, so that a callback which calls Show again leaves the chooser open.
Any EquipSelUI::SelItemRetn(const Any& obj, const Any&) {
  Hide();
  if (mSelRetn) mSelRetn(As<BagItem>(obj));
  return {};
}

void EquipSelItemUI::BindData(const Any& data, int index) {
  BaseItemUi::BindData(data, index);
  equipItem = As<EquipItem>(data);
  // Data that is no equipment piece leaves equipItem null, which also keeps ShowTips from opening
  // a tip.
  if (!equipItem) return;
  EquipItem& piece = *equipItem;
  if (scoreObj) scoreObj->SetText(ToText(piece.score()));
  if (comatObj) comatObj->SetText(ToText(piece.comat()));
  if (refineLvObj) refineLvObj->SetText(ToText(piece.refinelev));
  if (starUI) {
    starUI->SetStarsCount(piece.refinelev, piece.maxRefineLv(), piece.breakNum, piece.equipConfig()->refineLevel);
  }
  if (strengthenLvObj) strengthenLvObj->SetText(ToText(piece.level()));
  if (gemItemContainer) gemItemContainer->ShowItems(piece.slotList());
  if (runeSlotItemObj) runeSlotItemObj->SetActive(false);
}

// The tip offers the single operation Op_In, whose result comes back to EquipTipsRetn. The
// alignment comes from the cell's own tipsShowAlign, not from the argument.
void EquipSelItemUI::ShowTips(Vec3 vCenterPos, Vec3 vOffset, ETipsShowAlign, const Any&) {
  if (!equipItem || !showTip) return;
  const Ptr<ItemOpParam> operations = New<ItemOpParam>();
  operations->opList = {ItemOpType::Op_In};
  operations->resource = false;
  operations->opRetn = {this, &EquipSelItemUI::EquipTipsRetn};
  const auto type = UIUtility::GetTipsTypeByItemType(static_cast<ProtoBuf::EPackageLabel>(equipItem->type()));
  TipsMgr::Inst().ShowTips(type, vCenterPos, vOffset, tipsShowAlign, Ptr<BagItem>(equipItem), operations);
}

void EquipSelItemUI::EquipTipsRetn(ItemOpType retnType, const Any&) {
  if (retnType != ItemOpType::Op_In || !m_Container || !m_Container->m_ItemCallback) return;
  // Takes the same route as a choice in the container. The piece is passed as a BagItem, the type
  // that SelItemRetn reads back.
  m_Container->m_ItemCallback(Ptr<BagItem>(equipItem), m_Index);
}

}  // namespace kelm
