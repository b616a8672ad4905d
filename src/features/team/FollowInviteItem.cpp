/*
 * Stores the new state before raising the notification, so a listener that reads isShow while
 * being told sees the new value.
 */
#include "features/team/FollowInviteItem.h"

#include "features/team/UITeamMgr.h"

namespace kelm {

void FollowInviteItem::set_isShow(bool show) {
  mIsShow = show;
  UITeamMgr::Inst().RaiseInviteNotify();
}

}  // namespace kelm
