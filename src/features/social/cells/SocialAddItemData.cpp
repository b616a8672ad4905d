/*
 * Draws a suggested player's origin and greys the add button once the entry is marked as applied
 * for; everything else is left to SocialItemData, which runs last in both methods.
 */
#include "features/social/cells/SocialAddItemData.h"

#include "engine/scene/Registration.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/social/SocialItem.h"
#include "features/social/SocialMgr.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {

COMPONENT(SocialAddItemData, SocialItemData, FIELDS(addButton));

void SocialAddItemData::BindData(const Any& data) {
  if (const auto entry = As<SocialItem>(data)) {
    if (origin) origin->SetText(SocialMgr::GetSocialRelation(entry->recentType));
    addButton->SetGrey(entry->apply);
  }
  SocialItemData::BindData(data);
}

// A recommended player is taken to be online.
void SocialAddItemData::OnExtend() {
  // Has to come before the base call, which hands this same entry to the interaction window.
  if (const auto entry = Entry()) entry->online = true;
  SocialItemData::OnExtend();
}

}  // namespace kelm
