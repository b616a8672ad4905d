/*
 * Draws one potion slot from a QuickBottleItemData: an id other than 0 shows the icon, count and
 * cooldown, an id of 0 the add sign. BindData looks the potion up in the bag once, and Update
 * reads its cooldown to fill the mask. The setting button opens the choice for the slot's type,
 * while a click on the slot is passed to the container with its index.
 */
#include "hud/bottles/QuickBottleItem.h"

#include "base/Format.h"
#include "combat/autofight/BottleSetData.h"
#include "config/ConfigMgr.h"
#include "config/tables/Item.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/bag/BagCommonItem.h"
#include "features/bag/BagMgr.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/sp2dFilledSprite.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Icons.h"

namespace kelm {

COMPONENT(QuickBottleItem, BaseItem, FIELDS(IMGBottle, IMGQuality, IMGAdd, Mask, LNum),
          HANDLERS(SetEvent, ClickSelItem));

void QuickBottleItem::BindData(const Any& data, int index) {
  BaseItem::BindData(data, index);
  itemData = As<QuickBottleItemData>(data);
  const int id = itemData ? itemData->id : 0;
  IMGQuality->GetNode()->SetActive(false);
  if (id != 0) {
    UIUtility::SetItemIcon(IMGBottle, ConfigMgr::GetItemItemCfg(id)->icon);
    IMGBottle->GetNode()->SetActive(true);
    IMGAdd->SetActive(false);
    LNum->SetText(ToText(BagMgr::Inst().GetBagItemCount(id)));
    // If this is null, Update takes the progress as 0 and hides the mask.
    potion = As<BagCommonItem>(BagMgr::Inst().GetBagItemFromID(id, ItemBindType::All));
  } else {
    IMGBottle->GetNode()->SetActive(false);
    // Update returns early for an empty slot, so the mask has to be hidden here, or the cooldown
    // of the former potion would stay on screen.
    Mask->GetNode()->SetActive(false);
    IMGAdd->SetActive(true);
    LNum->SetText({});
    potion = nullptr;
  }
}

void QuickBottleItem::Update() {
  if (!itemData || itemData->id == 0) return;
  const float progress = potion ? potion->CDProgress() : 0;
  InCD = progress > 0;
  if (InCD) Mask->SetFillAmount(progress);
  Mask->GetNode()->SetActive(InCD);
}

void QuickBottleItem::SetEvent() {
  if (itemData) BottleSetData::Inst().OpenUIBottleSet(itemData->BType);
}

void QuickBottleItem::ClickSelItem() {
  if (m_Container) m_Container->m_selIndexRes(m_Index, InCD);
}

void QuickBottleItem::SetSelected() {}

void QuickBottleItem::SetUnSelected() {}

}  // namespace kelm
