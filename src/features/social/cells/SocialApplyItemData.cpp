/*
 * Draws a friend applicant's origin and narrows what selection does, while the remaining fields
 * come from SocialItemData.
 */
#include "features/social/cells/SocialApplyItemData.h"

#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "features/social/SocialItem.h"
#include "features/social/SocialMgr.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {

COMPONENT(SocialApplyItemData, SocialItemData, FIELDS(agree, refuse));

void SocialApplyItemData::BindData(const Any& data) {
  if (const auto entry = As<SocialItem>(data); entry && origin) {
    origin->SetText(SocialMgr::GetSocialRelation(entry->recentType));
  }
  SocialItemData::BindData(data);
}

void SocialApplyItemData::SetSelected() {
  // The base version is not called: it would also clear the red mark and raise a FriendList
  // selection.
  if (bgsel) bgsel->SetActive(true);
}

void SocialApplyItemData::SetUnSelected() {
  if (bgsel) bgsel->SetActive(false);
}

// Raises the ApplyList type, by which listeners tell this cell from a friend's.
void SocialApplyItemData::OnSelected() { RaiseSelected(static_cast<int>(SocialSelectedType::ApplyList)); }

// An applicant is taken to be online.
void SocialApplyItemData::OnExtend() {
  if (const auto entry = Entry()) entry->online = true;
  SocialItemData::OnExtend();
}

}  // namespace kelm
