/*
 * Adds give buttons and offline time to the common cell. Binding settles these extras from the
 * entry and the parent window's tab, then lets SocialItemData draw the rest; a press goes to the
 * shared GiveFrom.
 */
#include "features/social/cells/SocialFriendsItemData.h"

#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "features/social/SocialItem.h"
#include "features/social/SocialMgr.h"
#include "features/social/windows/SocialUI.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {

COMPONENT(SocialFriendsItemData, SocialItemData, OPTIONAL(present, presentDone, offlineTime, offlineObj),
          HANDLERS(Present));

void SocialFriendsItemData::OnCreated() {
  SocialItemData::OnCreated();
  socialUI = GetNode()->GetComponentInParent<SocialUI>();
}

void SocialFriendsItemData::BindData(const Any& data) {
  const auto entry = As<SocialItem>(data);
  if (!entry) return SocialItemData::BindData(data);
  // Only the tab with index 0 offers gifts. A cell outside a SocialUI leaves both buttons as they
  // are.
  if (socialUI && socialUI->childIndex != 0) {
    if (present) present->GetNode()->SetActive(false);
    if (presentDone) presentDone->GetNode()->SetActive(false);
  } else if (socialUI) {
    ShowPresentButtons(present, presentDone, *entry);
  }
  if (offlineObj) offlineObj->SetActive(!entry->online);
  // An online entry keeps the old text, hidden with offlineObj where that exists.
  if (!entry->online && offlineTime) offlineTime->SetText(SocialMgr::GetFriendOfflineInfo(entry->offlineTime));
  SocialItemData::BindData(data);
}

void SocialFriendsItemData::Present() { GiveFrom(present, presentDone); }

}  // namespace kelm
