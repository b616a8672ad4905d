/*
 * Builds the two texts of a gem row from the gem's item config, with the gain worked out by
 * ReadGem for the piece now selected in EquipMgr.
 */
#include "features/equipment/pages/EquipGemAttriItemUI.h"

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

COMPONENT(EquipGemAttriItemUI, BaseItem, FIELDS(titleObj, attrObj));

namespace {

constexpr int kMsgLevel = 100146;

}  // namespace

void EquipGemAttriItemUI::BindData(const Any& data, int index) {
  BaseItem::BindData(data, index);
  bagItem = As<BagCommonItem>(data);
  if (!bagItem) return;
  const auto row = ConfigMgr::GetItemItemCfg(bagItem->id());
  if (!row) return;
  // A rune has no gain line, so it clears that label and skips ReadGem.
  if (ConfigMgrEx::IsRuneItem(row)) {
    attrObj->SetText("");
    return;
  }
  titleObj->SetText(UIUtility::HandlerQuilityTxt(
      bagItem->Quality(), bagItem->name() + "(" + Utility::getMsgContentFromId(kMsgLevel, row->itemLevel) + ")"));
  const Ptr<EquipItem> piece = EquipMgr::Inst().equipItem();
  // Without a selected piece the gem is read against wear level 0.
  const GemValue gem = ReadGem(*row, piece ? piece->equipConfig()->wearLevel : 0);
  const auto attribute = ConfigMgr::GetAttributeAttributeCfg(gem.attribute);
  // The closing mark ends the colour before any reduction text is appended. A missing attribute
  // row leaves the name empty, so a value of 12 reads "+12".
  std::string text = "[3AC43B]" + (attribute ? attribute->name : "") + "+" + ToText(gem.value) + "[-]";
  if (gem.lost != 0) text += ReductionText(gem.lost);
  attrObj->SetText(text);
}

}  // namespace kelm
