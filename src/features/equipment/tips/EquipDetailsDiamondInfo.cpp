/*
 * Fills the gem part of a tip: a text row and an icon per hole, and the bonus panel. ShowData
 * hands the piece to the bonus panel and, unless it is a god suit, passes its holes to the
 * DiamondInfo rows. Each row works out its gem through ReadGem, which scales the value by the
 * grades of gem and piece. ReadGem and ReductionText are free functions, so the bag's gem list
 * words its values by the same rule.
 */
#include "features/equipment/tips/EquipDetailsDiamondInfo.h"

#include "base/Checked.h"
#include "base/Text.h"
#include "config/lookups/ConfigMgrEx.h"
#include "config/lookups/Texts.h"
#include "config/tables/Equip.h"
#include "config/tables/Item.h"
#include "config/tables/Ui.h"
#include "core/Log.h"
#include "core/utility/Attributes.h"
#include "core/utility/Texts.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/equipment/EquipItem.h"
#include "features/equipment/EquipSlotData.h"
#include "features/equipment/tips/EquipDiamondAddInfo.h"
#include "features/equipment/tips/HolyInfosUI.h"
#include "protocol/Attributes.h"
#include "ui/widgets/layout/UITable.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Colors.h"
#include "ui/widgets/utility/Icons.h"
#include "ui/widgets/utility/Lookups.h"

namespace kelm {

namespace {

constexpr int kHoles = 4;
constexpr int kMsgLevel = 100146;
constexpr int kTextReduced = 38;  // of the common texts: "xxx" for the share lost
constexpr int kWhole = 100;

}  // namespace

// The gem's functionValue holds the attribute and the value, split by a comma; a part that is
// missing or is no number counts as 0. The value is cut just when both grades are found and the
// piece's is the lower. With a value of 255 and a ratio of 70, the gem gives 178 and lost is 30.
GemValue ReadGem(const ItemItemConfig& gem, int wearLevel) {
  GemValue result;
  const std::vector<std::string> parts = Split(gem.functionValue, ',');
  result.attribute = !parts.empty() ? ParseInt(parts[0]).value_or(0) : 0;
  result.value = parts.size() > 1 ? ParseInt(parts[1]).value_or(0) : 0;
  const auto pieceGrade = ConfigMgrEx::GetEquipGrade(wearLevel);
  const auto gemGrade = ConfigMgrEx::GetGemGrade(gem.itemLevel);
  if (pieceGrade && gemGrade && pieceGrade->grade < gemGrade->grade) {
    const int ratio = ConfigMgrEx::GetEquipGemGradeRatio(gemGrade->grade - pieceGrade->grade);
    // The product is taken as a float before the division, so the fraction is dropped once, at the
    // end: 255 * 70 / 100 is 178.5 and becomes 178.
    result.value = TruncateToInt(static_cast<float>(result.value) * ratio / kWhole);
    result.lost = kWhole - ratio;
  }
  return result;
}

std::string ReductionText(int lost) {
  const auto text = ConfigMgr::GetUiCommonCfg(kTextReduced);
  return Utility::getContentFromString(text ? text->notesContent : "", lost);
}

COMPONENT(DiamondInfo, BaseItem, FIELDS(m_DiamondName, m_AttrValue));

// Data of another type is treated like an empty hole. A hole that knows no piece reads its gem at
// wear level 0.
void DiamondInfo::BindData(const Any& data) {
  BaseItem::BindData(data);
  slotData = As<EquipSlotData>(data);
  flag = slotData && slotData->gemid != 0;
  if (!flag) return SetBlankItem();
  // Rows are bound again for other pieces, so one that an empty hole had hidden must be switched
  // back on.
  GetNode()->SetActive(true);
  config = ConfigMgr::GetItemItemCfg(slotData->gemid);
  if (!config) return Log::Error("No gem row {0}", slotData->gemid);
  const int wearLevel = slotData->equipItem ? slotData->equipItem->equipConfig()->wearLevel : 0;
  const GemValue gem = ReadGem(*config, wearLevel);
  std::string value = " [3AC43B]+" + std::to_string(gem.value) + "[-]";
  // The note stands after the closing colour mark, so it does not take the green of the value.
  if (gem.lost != 0) value += ReductionText(gem.lost);
  m_AttrValue->SetText(value);
  const auto name = UIUtility::GetAttrNameById(static_cast<PlayerAttr>(Utility::GetConfigIdByAttrId(gem.attribute)));
  m_DiamondName->SetText(
      UIUtility::HandlerTipsColor(1, name + " (" + Utility::getMsgContentFromId(kMsgLevel, config->itemLevel) + ")"));
}

COMPONENT(EquipDetailsDiamondInfo, Component, FIELDS(diamond, diamondSprite, diamondUI, table, addInfo),
          OPTIONAL(holy));

// The bonus panel is bound before the god suit check, as it decides by itself whether to show. The
// holes of a god suit are hidden and left unbound.
void EquipDetailsDiamondInfo::ShowData(const Ptr<EquipItem>& item) {
  equipItem = item;
  addInfo->BindData(item, true);
  diamond->SetActive(!item->godSuit());
  if (!item->godSuit()) BindSlotData();
}

// The number of rows comes from diamondUI, not from the piece. A piece without a hole list gets
// four blank holes, and a row past the end of the list is bound to whatever GetOr gives, with null
// handled as empty.
void EquipDetailsDiamondInfo::BindSlotData() {
  List<Ptr<EquipSlotData>> holes = equipItem->slotList();
  if (holes.IsEmpty()) {
    for (int i = 0; i < kHoles; ++i) holes.Add(New<EquipSlotData>());
  }
  for (int i = 0; i < diamondUI.Count(); ++i) {
    const Ptr<EquipSlotData> hole = holes.GetOr(i);
    diamondUI[i]->BindData(hole, i);
    // There may be fewer icons than rows; the rows beyond them show text alone.
    if (!diamondSprite.HasIndex(i)) continue;
    const auto gem = hole && hole->gemid != 0 ? ConfigMgr::GetItemItemCfg(hole->gemid) : nullptr;
    // The icon is hidden both for an empty hole and for a gem id that has no item row.
    diamondSprite[i]->SetActive(gem != nullptr);
    if (gem) UIUtility::SetItemIcon(diamondSprite[i], gem->icon);
  }
  // The table is arranged after the loop, when it is settled which rows are visible.
  table->Reposition();
}

}  // namespace kelm
