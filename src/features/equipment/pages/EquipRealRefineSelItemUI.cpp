/*
 * Draws one scroll row from its data and guards the choice of it. IsCanSelected turns down a
 * scroll that the bag is short of and names it in a message, while SetSelected and SetUnSelected
 * move only the visible marker. The sel flag in the data is read here and never written, so the
 * owner of the rows has to keep it up to date.
 */
#include "features/equipment/pages/EquipRealRefineSelItemUI.h"

#include "config/tables/Item.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "features/bag/BagCommonItem.h"
#include "ui/framework/AlertMgr.h"
#include "ui/widgets/materials/MaterialItem.h"
#include "ui/widgets/materials/MaterialItemUI.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Formats.h"

namespace kelm {

COMPONENT(EquipRealRefineSelItemUI, BaseItem, FIELDS(iteminfo, sel), OPTIONAL(descObj));

namespace {

constexpr int kMsgShort = 100138;

}  // namespace

void EquipRealRefineSelItemUI::BindData(const Any& data) {
  BaseItem::BindData(data);
  const auto row = As<EquipRealRefineSelItemData>(data);
  if (!row || !row->itemInfo) return;
  iteminfo->BindData(row->itemInfo);
  // The label is optional in the prefab, so a row without a description is valid.
  if (descObj) {
    const auto scroll = As<BagCommonItem>(row->itemInfo->bagItem);
    const auto config = scroll ? scroll->itemConfig() : nullptr;
    descObj->SetText(config ? UIUtility::changeEnterString(config->descFunction) : "");
  }
  sel->SetActive(row->sel);
}

bool EquipRealRefineSelItemUI::IsCanSelected() {
  const auto row = As<EquipRealRefineSelItemData>(m_Data);
  if (!row || !row->itemInfo || !row->itemInfo->bagItem) return false;
  if (row->itemInfo->isEnough()) return true;
  AlertMgr::Inst().ShowMsg(kMsgShort, row->itemInfo->bagItem->name());
  return false;
}

void EquipRealRefineSelItemUI::SetSelected() {
  // Flips the marker instead of setting it, which is what lets a second tap clear the row.
  sel->SetActive(!sel->IsActiveSelf());
  BaseItem::SetSelected();
}

void EquipRealRefineSelItemUI::SetUnSelected() { sel->SetActive(false); }

}  // namespace kelm
