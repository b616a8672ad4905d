/*
 * Adds up the levels of the player's slots and shows which strengthen master row that sum has
 * reached, together with the bonuses of the next row. BindData does the whole refresh on showing:
 * LevelsOf picks the two row ids, and BonusLines turns each into texts. No event is listened for
 * here, so a sum that changes while the panel is open appears at the next BindData.
 */
#include "features/equipment/pages/EquipstrengthenAddInfo.h"
#include "features/equipment/pages/EquipText.h"

#include <string>

#include "base/Checked.h"
#include "base/Format.h"
#include "config/lookups/FightPower.h"
#include "config/tables/Equip.h"
#include "core/utility/Attributes.h"
#include "core/utility/Texts.h"
#include "engine/scene/Registration.h"
#include "features/equipment/EquipSlotItem.h"
#include "features/equipment/EquipSlotLibrary.h"
#include "protocol/Attributes.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Colors.h"
#include "ui/widgets/utility/Lookups.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {

COMPONENT(EquipstrengthenAddInfo, Component, FIELDS(title, nexttitle, totaltitle, addInfocontainer, nextcontainer));

namespace {

constexpr int kTextMasterLevel = 1;
constexpr int kTextMasterBonus = 2;
constexpr int kTextTotal = 9;

}  // namespace

// A bonus names its attribute by the attribute table's key, as the equipment rows do: the name and the fight value
// come from that one row.
List<std::string> EquipstrengthenAddInfo::BonusLines(int masterId, bool coloured) {
  List<std::string> lines;
  const auto row = ConfigMgr::GetEquipStrengthenmasterCfg(masterId);
  if (!row) return lines;
  const int profession = static_cast<int>(GameData::playerProperty()->prof());
  const auto paint = [&](const std::string& text) {
    return coloured ? UIUtility::setTextColor(text, TextType::Condition) : text;
  };
  float total = 0;
  for (const auto& bonus : row->att) {
    const auto attribute = static_cast<ProtoBuf::PlayerAttr>(Utility::GetConfigIdByAttrId(bonus.type));
    lines.Add(UIUtility::GetAttrNameById(attribute) + paint("+" + ToText(bonus.value)));
    total += Utility::GetComat(bonus.type, static_cast<float>(bonus.value), profession);
  }
  // The summary goes on top but can only be written last, once the total is known. The fraction is
  // cut from the sum alone: 10.6 and 5.6 give 16, not 15.
  lines.Insert(
      0, Utility::getContentFromString(EquipText::UiText(kTextMasterBonus), paint("+" + ToText(TruncateToInt(total)))));
  return lines;
}

EquipstrengthenAddInfo::MasterLevels EquipstrengthenAddInfo::LevelsOf(int sum) {
  MasterLevels levels;
  const auto rows = ConfigMgr::Inst().EquipStrengthenmaster.configs();
  // The rows must ascend by id, which is also the sum they ask for. With ids 10, 20 and 30, a sum
  // of 25 gives current 20 and next 30; a sum of 30 reaches 30 itself and leaves next at its
  // initial value.
  for (const auto& row : rows) {
    if (row->id > sum) {
      levels.next = row->id;
      break;
    }
    levels.current = row->id;
  }
  levels.reached = levels.current != 0;
  // With the same ids, a sum of 5 shows 10 and 20 with reached false; a table of one row appears
  // on both sides.
  if (!levels.reached && rows.Count() > 0) {
    levels.current = rows.At(0)->id;
    levels.next = rows.At(rows.Count() > 1 ? 1 : 0)->id;
  }
  return levels;
}

void EquipstrengthenAddInfo::OnShown() { BindData(); }

void EquipstrengthenAddInfo::BindData() {
  int sum = 0;
  for (const Ptr<EquipSlotItem>& slot : GameData::playerProperty()->equipSlotLib->mList) sum += slot->level;
  const MasterLevels levels = LevelsOf(sum);
  totaltitle->SetText(Utility::getContentFromString(EquipText::UiText(kTextTotal), sum));
  title->SetText(Utility::getContentFromString(EquipText::UiText(kTextMasterLevel), levels.current));
  nexttitle->SetText(Utility::getContentFromString(EquipText::UiText(kTextMasterLevel), levels.next));
  // Only a reached row is coloured; a first row shown as a preview stays plain, like the next one.
  addInfocontainer->ShowNewItems(BonusLines(levels.current, levels.reached));
  nextcontainer->ShowNewItems(BonusLines(levels.next, false));
}

}  // namespace kelm
