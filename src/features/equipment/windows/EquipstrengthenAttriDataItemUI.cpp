/*
 * Fills one attribute row: BaseItem stores the bound data, the row is read back as AttriData, and
 * two static functions build the texts for the name and value labels.
 */
#include "features/equipment/windows/EquipstrengthenAttriDataItemUI.h"

#include "base/Format.h"
#include "engine/scene/Registration.h"
#include "features/equipment/AttriData.h"
#include "protocol/Attributes.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Colors.h"
#include "ui/widgets/utility/Lookups.h"

namespace kelm {

COMPONENT(EquipstrengthenAttriDataItemUI, BaseItem, FIELDS(attriNameObj, valueObj));

std::string EquipstrengthenAttriDataItemUI::NameText(const AttriData& row) {
  return UIUtility::GetAttrNameById(static_cast<ProtoBuf::PlayerAttr>(row.type)) + "  ";
}

std::string EquipstrengthenAttriDataItemUI::ValueText(const AttriData& row) {
  std::string text = ToText(row.nowValue);
  // A row at its maximum shows the value alone; otherwise the gain follows in the condition
  // colour, so 120 with a gain of 15 reads 120+15.
  if (!row.max) text += UIUtility::setTextColor("+" + ToText(row.nextAddValue), TextType::Condition);
  return text;
}

void EquipstrengthenAttriDataItemUI::BindData(const Any& data) {
  BaseItem::BindData(data);
  const auto row = Data<AttriData>();
  attriNameObj->SetText(NameText(*row));
  valueObj->SetText(ValueText(*row));
}

}  // namespace kelm
