/*
 * Lists the friends who can be invited into the current room and sends the invitations. Show
 * filters the friend library once, and each cell then works on its SocialItem. The invited mark
 * lives on that shared item, not on the cell, so it outlasts a new binding.
 */
#include "features/instances/rooms/InstanceRoomInviteUI.h"

#include "base/Format.h"
#include "config/lookups/ConfigMgrEx.h"
#include "config/tables/Duplicate.h"
#include "config/tables/Role.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/instances/rooms/RoomItem.h"
#include "features/instances/rooms/RoomMgr.h"
#include "features/social/SocialItem.h"
#include "features/social/SocialLibrary.h"
#include "features/social/SocialMgr.h"
#include "ui/framework/AlertMgr.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Controls.h"
#include "ui/widgets/utility/Icons.h"

namespace kelm {

COMPONENT(InstanceRoomInviteUI, Component, FIELDS(itemContainer), HANDLERS(closeBtn_OnClick));
COMPONENT(InstanceRoomInviteItemUI, BaseItem, FIELDS(nameObj, lvObj, vocationObj, comatObj, inviteBtn),
          OPTIONAL(iconObj), HANDLERS(inviteBtn_OnClick));

namespace {

constexpr int kMsgFriendOffline = 100424;

}  // namespace

void InstanceRoomInviteUI::Show() {
  const auto friends = SocialMgr::Inst().FriendLibrary();
  friends->ClearRoomInvite();
  SetActive(true);
  const auto row = RoomMgr::Inst().CurRoom()->config();
  // The limit itself is enough: with a levelLimit of 30, level 30 is listed and 29 is not. Without
  // a config row the limit is 0 and only being online counts.
  const int level = row ? row->levelLimit : 0;
  list = friends->mList.Where(
      [level](const Ptr<SocialItem>& person) { return person->online && static_cast<int>(person->level) >= level; });
  itemContainer->ShowNewItems(list, 0);
}

void InstanceRoomInviteUI::closeBtn_OnClick() { SetActive(false); }

void InstanceRoomInviteItemUI::BindData(const Any& data) {
  mItem = As<SocialItem>(data);
  if (!mItem) return;
  nameObj->SetText(mItem->name);
  lvObj->SetText(ToText(mItem->level));
  vocationObj->SetSprite(UIUtility::GetIconByRoleVocation(mItem->vocation));
  // Vocation 0 is not looked up. In that case, or with no row found, the icon keeps the sprite it
  // had.
  if (iconObj && mItem->vocation != 0) {
    if (const auto born = ConfigMgrEx::GetBornConfig(mItem->vocation, mItem->sex)) iconObj->SetSprite(born->icons);
  }
  comatObj->SetText(ToText(mItem->fightForce));
  UIUtility::SetUIItemState(inviteBtn, mItem->isRoomInvited);
}

void InstanceRoomInviteItemUI::inviteBtn_OnClick() {
  if (!mItem) return;
  // The list is filtered only when shown, so a friend may have gone offline since. Only the button
  // changes here: isRoomInvited stays as it was, and a new binding sets the button from it again.
  if (!mItem->online) {
    UIUtility::SetUIItemState(inviteBtn, true);
    AlertMgr::Inst().ShowMsg(kMsgFriendOffline);
    return;
  }
  // One invitation for each mark; a second click sends nothing.
  if (mItem->isRoomInvited) return;
  RoomMgr::Inst().RequestRoomInvite(mItem->actorID);
  mItem->isRoomInvited = true;
  UIUtility::SetUIItemState(inviteBtn, true);
}

}  // namespace kelm
