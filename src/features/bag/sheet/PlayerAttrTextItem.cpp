/*
 * Writes the bound string into its one label; data that holds no string leaves it blank.
 */
#include "features/bag/sheet/PlayerAttrTextItem.h"

#include "engine/scene/Registration.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {

COMPONENT(PlayerAttrTextItem, BaseItem, FIELDS(text));

void PlayerAttrTextItem::BindData(const Any& data) { text->SetText(As<std::string>(data).value_or("")); }

}  // namespace kelm
