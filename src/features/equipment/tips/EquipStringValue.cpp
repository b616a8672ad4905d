/*
 * Shows a string in one label; data that holds no string clears it, so no earlier text stays.
 */
#include "features/equipment/tips/EquipStringValue.h"

#include "engine/scene/Registration.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {

COMPONENT(EquipStringValue, BaseItem, FIELDS(show));

void EquipStringValue::BindData(const Any& obj) {
  BaseItem::BindData(obj);
  const auto text = As<std::string>(obj);
  show->SetText(text ? *text : "");
}

}  // namespace kelm
