/*
 * Fills a list row from an equipment piece and redraws it when the bag or the worn equipment
 * changes while the row is shown. BindData does the drawing and Rebind repeats it with the stored
 * data and index. The selection marks are separate from the data and follow SetSelected and
 * SetUnSelected.
 */
#include "features/equipment/windows/EquipListItemUI.h"

#include "base/Format.h"
#include "config/tables/Equip.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "features/equipment/EquipItem.h"
#include "features/equipment/windows/EquipRefineStarUI.h"
#include "ui/framework/WhileShown.h"
#include "ui/framework/items/BaseItemUi.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {

COMPONENT(EquipListItemUI, BaseItem,
          OPTIONAL(baseItemUi, nameObj, scoreObj, refineLvObj, strengthenLvObj, wearLvObj, equipstrengthen,
                   gemItemContainer, runeSlotItemObj, starUI, cantRefineObj, equipedObj, selectObj, unSelectedObj,
                   bgBtn));

void EquipListItemUI::OnShown() {
  BaseItem::OnShown();
  WhileShown::Of(this).Listen(enumGameEvent::BagDataChange, {this, &EquipListItemUI::Rebind});
  WhileShown::Of(this).Listen(enumGameEvent::Player_Equip_Update, {this, &EquipListItemUI::Rebind});
}

// The piece may have changed while the row still holds the same object, so the texts are read from
// it again. A row without data is left alone.
void EquipListItemUI::Rebind(const Any&) {
  if (m_Data) BindData(m_Data, m_Index);
}

void EquipListItemUI::BindData(const Any& data, int index) {
  BaseItem::BindData(data, index);
  equipItem = As<EquipItem>(data);
  // Data that is no equipment piece passes an empty value on, and nothing below is drawn for it.
  if (baseItemUi) baseItemUi->BindData(equipItem ? Any(Ptr<BagItem>(equipItem)) : Any());
  if (!equipItem) return;
  EquipItem& piece = *equipItem;
  const auto config = piece.equipConfig();
  if (equipstrengthen) {
    const int level = piece.strengthenlevel();
    // Level 0 shows as an empty text, unlike strengthenLvObj, which prints its number even when it
    // is 0.
    equipstrengthen->SetText(level == 0 ? std::string() : ToText(level));
  }
  if (scoreObj) scoreObj->SetText(ToText(piece.score()));
  if (refineLvObj) refineLvObj->SetText(ToText(piece.refinelev));
  if (starUI) {
    // Handled only together with the stars: a refineLevel of 0 in the piece's config turns this
    // mark on.
    if (cantRefineObj) cantRefineObj->SetActive(config->refineLevel == 0);
    starUI->SetStarsCount(piece.refinelev, piece.maxRefineLv(), piece.breakNum, config->refineLevel);
  }
  if (strengthenLvObj) strengthenLvObj->SetText(ToText(piece.level()));
  if (gemItemContainer) gemItemContainer->ShowItems(piece.slotList());
  if (runeSlotItemObj) runeSlotItemObj->SetActive(false);
  if (nameObj) nameObj->SetText(piece.name());
  if (wearLvObj) wearLvObj->SetText(ToText(config->wearLevel));
  if (equipedObj) equipedObj->SetActive(piece.isPlayerEquip);
}

void EquipListItemUI::ShowMarks(bool selected) {
  if (selectObj) selectObj->SetActive(selected);
  if (unSelectedObj) unSelectedObj->SetActive(!selected);
}

void EquipListItemUI::SetSelected() {
  ShowMarks(true);
  BaseItem::SetSelected();
}

void EquipListItemUI::SetUnSelected() {
  ShowMarks(false);
  BaseItem::SetUnSelected();
}

}  // namespace kelm
