/*
 * Draws one entry of a level list: an int bound to the row becomes its label, and other data
 * leaves the label unchanged.
 */
#include "features/team/windows/UICreateTeamSetNumItem.h"

#include "base/Format.h"
#include "engine/scene/Registration.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {

COMPONENT(UICreateTeamSetNumItem, BaseItem, FIELDS(txtObj));

void UICreateTeamSetNumItem::BindData(const Any& data, int index) {
  if (const auto number = As<int>(data)) txtObj->SetText(ToText(*number));
  BaseItem::BindData(data, index);
}

}  // namespace kelm
