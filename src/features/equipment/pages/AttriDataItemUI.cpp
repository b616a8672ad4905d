/*
 * Fills one attribute row from an AttriData, and leaves the row's own labels untouched when the
 * data is of another type.
 */
#include "features/equipment/pages/AttriDataItemUI.h"

#include "base/Format.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "features/equipment/AttriData.h"
#include "protocol/Attributes.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Lookups.h"

namespace kelm {

COMPONENT(AttriDataItemUI, BaseItem, FIELDS(attriNameObj, valueObj), OPTIONAL(addValueObj, nextValueObj, arrwowObj));

void AttriDataItemUI::BindData(const Any& data) {
  BaseItem::BindData(data);
  const auto row = As<AttriData>(data);
  if (!row) return;
  attriNameObj->SetText(UIUtility::GetAttrNameById(static_cast<ProtoBuf::PlayerAttr>(row->type)) + "  ");
  valueObj->SetText(ToText(row->nowValue));
  // A gain of 12 reads "+12"; zero clears the label, so a row that is bound again does not keep an
  // old gain.
  if (addValueObj) addValueObj->SetText(row->nextAddValue != 0 ? "+" + ToText(row->nextAddValue) : "");
  if (arrwowObj) arrwowObj->SetActive(!row->max);
  if (nextValueObj) {
    nextValueObj->SetActive(!row->max);
    // With 40 now and 5 to add this reads 45.
    nextValueObj->SetText(ToText(row->nowValue + row->nextAddValue));
  }
}

}  // namespace kelm
