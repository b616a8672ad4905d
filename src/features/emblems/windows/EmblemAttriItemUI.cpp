/*
 * Keeps the bound data through the base class, then writes it to the label as a string.
 */
#include "features/emblems/windows/EmblemAttriItemUI.h"

#include "engine/scene/Registration.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {

COMPONENT(EmblemAttriItemUI, BaseItem, FIELDS(attribute));

void EmblemAttriItemUI::BindData(const Any& data) {
  BaseItem::BindData(data);
  attribute->SetText(Cast<std::string>(data));
}

}  // namespace kelm
