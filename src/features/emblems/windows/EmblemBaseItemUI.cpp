/*
 * Passes the item, type and mask of an EmblemBaseItem, which the data must hold, to the nested
 * item cell.
 */
#include "features/emblems/windows/EmblemBaseItemUI.h"

#include "engine/scene/Registration.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/bag/BagItem.h"
#include "features/emblems/EmblemMgr.h"
#include "ui/framework/items/BaseItemUi.h"
#include "ui/widgets/utility/Icons.h"

namespace kelm {

COMPONENT(EmblemBaseItemUI, BaseItem, FIELDS(baseItem), OPTIONAL(m_embelmTypeSpr));

void EmblemBaseItemUI::BindData(const Any& data) {
  BaseItem::BindData(data);
  const Ptr<EmblemBaseItem> member = Cast<EmblemBaseItem>(data);
  if (m_embelmTypeSpr) UIUtility::SetCommonIcon(m_embelmTypeSpr, EmblemMgr::GetTypeIconByType(member->emblemType));
  // Both number flags are set before the nested bind, so that it can draw the count with them.
  baseItem->isOneNumShow = true;
  // A member with no item at all is not red.
  baseItem->isNumShowRed = member->bagItem && member->bagItem->num == 0;
  baseItem->BindData(Any(member->bagItem));
  baseItem->SetMaskRed(member->mask);
}

}  // namespace kelm
