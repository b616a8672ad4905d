/*
 * Writes the condition's text and switches the mark on or off by its star flag, so a reused row
 * does not keep an old mark.
 */
#include "features/instances/windows/InstanceConditionItemUI.h"

#include "engine/scene/Registration.h"
#include "features/instances/InstanceItem.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {

COMPONENT(InstanceConditionItemUI, BaseItem, FIELDS(selectedObj, descObj), OPTIONAL(normalObj));

void InstanceConditionItemUI::BindData(const Any& data) {
  const auto condition = As<InstanceItem::InstanceCondition>(data);
  if (!condition) return;
  selectedObj->SetActive(condition->star);
  descObj->SetText(condition->condition);
}

}  // namespace kelm
