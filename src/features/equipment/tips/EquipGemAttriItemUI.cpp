/*
 * Fills a cell of the gem list with the gem's name and level and with what it would give in the
 * piece that EquipMgr currently holds. The amount comes from ReadGem, so a gem of too high a grade
 * shows its reduced value and the note on the share lost.
 */
#include "features/equipment/tips/EquipGemAttriItemUI.h"

#include "config/lookups/ConfigMgrEx.h"
#include "config/lookups/Texts.h"
#include "config/tables/Attribute.h"
#include "config/tables/Equip.h"
#include "config/tables/Item.h"
#include "engine/scene/Registration.h"
#include "features/bag/BagCommonItem.h"
#include "features/equipment/EquipItem.h"
#include "features/equipment/EquipMgr.h"
#include "features/equipment/tips/EquipDetailsDiamondInfo.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Colors.h"

namespace kelm {

namespace {

constexpr int kMsgLevel = 100146;

}  // namespace

COMPONENT(EquipGemAttriItemUI, BaseItem, FIELDS(titleObj, attrObj));

void EquipGemAttriItemUI::BindData(const Any& data, int index) {
  BaseItem::BindData(data, index);
  bagItem = Cast<BagCommonItem>(data);
  const auto row = bagItem->itemConfig();
  // A rune gets an empty attribute text and returns here, before its function value could be read
  // as a gem's.
  if (ConfigMgrEx::IsRuneItem(row)) {
    attrObj->SetText("");
    return;
  }
  titleObj->SetText(UIUtility::HandlerQuilityTxt(
      bagItem->Quality(), bagItem->name() + " (" + Utility::getMsgContentFromId(kMsgLevel, row->itemLevel) + ")"));
  // The piece is not part of the cell's data, so the text fits the piece held at the time of
  // binding. With none, the gem is read at wear level 0.
  const Ptr<EquipItem> piece = EquipMgr::Inst().equipItem();
  const GemValue gem = ReadGem(*row, piece ? piece->equipConfig()->wearLevel : 0);
  const auto attribute = ConfigMgr::GetAttributeAttributeCfg(gem.attribute);
  std::string text = "[3AC43B]" + (attribute ? attribute->name : "") + "+" + std::to_string(gem.value) + "[-]";
  if (gem.lost != 0) text += ReductionText(gem.lost);
  attrObj->SetText(text);
}

}  // namespace kelm
