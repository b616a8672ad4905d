/*
 * Draws the rows of the room list and the member slots of both the list and the room panel, and
 * handles clicks on them. A row binds its room's members to a nested container, whose cells show
 * them through memInfoUI. Clicking a free slot in the list joins that room, after leaving the team
 * and entering a password where needed. Clicking another player in the room panel opens a menu,
 * whose answer comes back to MenuRetn as an index.
 */
#include "features/instances/rooms/InstanceRoomSlots.h"

#include "config/lookups/Texts.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "features/instances/rooms/InstanceRoomMemInfoUI.h"
#include "features/instances/rooms/InstanceRoomPwdUI.h"
#include "features/instances/rooms/RoomItem.h"
#include "features/instances/rooms/RoomMgr.h"
#include "features/shared/members/InstanceCharInfoLibrary.h"
#include "features/social/SocialEnums.h"
#include "features/social/SocialLibrary.h"
#include "features/social/SocialMgr.h"
#include "features/social/query/QueryWinParam.h"
#include "features/team/UITeamMgr.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/WhileShown.h"
#include "ui/framework/tips/BtnTipsUi.h"
#include "ui/framework/tips/TipsMgr.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {

COMPONENT(InstanceRoomListItemUI, BaseItem, FIELDS(lockObj, memContainer));
COMPONENT(InstanceRoomListMemItemUI, BaseItem, FIELDS(memInfoUI, bgBtn, pwdUI), HANDLERS(bgBtn_OnClick));
COMPONENT(InstanceRoomMemberItemUI, BaseItem, FIELDS(memInfoUI, bgBtn), HANDLERS(bgBtn_OnClick));
COMPONENT(InstanceRoomListUI, Component, FIELDS(roomContainer));
COMPONENT(InstanceRoomDetailItemUI, BaseItem);

namespace {

constexpr int kMsgLeaveTeam = 100313;
constexpr int kMenuDetails = 100324;
constexpr int kMenuChat = 100325;
constexpr int kMenuAddFriend = 100326;
constexpr int kMenuKick = 100327;
constexpr Vec3 kMenuOffset{0, 0, 0};

bool InTeam() { return UITeamMgr::Inst().TeamInfoLib()->GetItemCount() > 0; }

// Gives 0 while there is no player property, so callers need no null check of their own.
uint64_t SelfId() {
  const auto self = GameData::playerProperty();
  return self ? self->id : 0;
}

}  // namespace

// --- A row of the room list.

void InstanceRoomListItemUI::BindData(const Any& data) {
  const auto room = As<RoomItem>(data);
  if (!room) return;
  lockObj->SetActive(room->hasPwd());
  memContainer->BindData(room->memLib->mList);
  memContainer->Show();
}

// --- A slot of a room row.

void InstanceRoomListMemItemUI::OnShown() {
  BaseItem::OnShown();
  type = kIdle;
  WhileShown::Of(this).Listen(enumGameEvent::UI_Team_Event, {this, &InstanceRoomListMemItemUI::TeamCallback});
}

void InstanceRoomListMemItemUI::BindData(const Any& data) {
  mItem = As<RoomMemberItem>(data);
  if (mItem) memInfoUI->Show(mItem);
}

void InstanceRoomListMemItemUI::bgBtn_OnClick() {
  // Only a slot that is free and within the instance's limit leads to a join. Which free slot was
  // clicked makes no difference, as the request names just the instance and the room.
  if (!mItem || !mItem->IsEmpty() || mItem->isForbid) return;
  // A new click drops a join still waiting from an earlier answer; it has to be agreed to again.
  type = kIdle;
  if (!InTeam()) {
    Join();
    return;
  }
  AlertMgr::Inst().Show(AlertType::CANCELANDOK, kMsgLeaveTeam, {this, &InstanceRoomListMemItemUI::OnLeaveTeamAnswered});
}

void InstanceRoomListMemItemUI::OnLeaveTeamAnswered(AlertReturnType answer) {
  if (answer != AlertReturnType::OK) return;
  // Every shown slot listens to the same team event, and this mark is what makes only the clicked
  // one join. It is set before the request, so that it is there when the notice arrives.
  type = kJoinAfterTeam;
  UITeamMgr::Inst().RequestQuitTeam();
}

// The step waits for the team to be gone; it is cleared before it runs, so a later team change repeats nothing.
void InstanceRoomListMemItemUI::TeamCallback(const Any& change) {
  const auto notice = As<UITeamMgr::TeamRetnObj>(change);
  if (!notice || notice->m_Type != UITeamMgr::TeamRetnType::UpdateInfoTeam) return;
  if (InTeam() || type != kJoinAfterTeam) return;
  type = kIdle;
  Join();
}

// Runs straight from the click or later from TeamCallback. The room is taken from mItem at that
// moment, and with none nothing is sent. A locked room goes through the wheel and JoinWith, an
// open one is requested with null digits.
void InstanceRoomListMemItemUI::Join() {
  const auto room = mItem ? mItem->roomItem : nullptr;
  if (!room) return;
  if (room->hasPwd()) {
    pwdUI->Show(true, nullptr, {this, &InstanceRoomListMemItemUI::JoinWith});
    return;
  }
  RoomMgr::Inst().RequestRoomJoin(room->dupid(), room->roomid(), nullptr);
}

void InstanceRoomListMemItemUI::JoinWith(const List<int32_t>& digits) {
  // The slot may have been bound anew while the wheel was open, so the room is looked up again and
  // not carried over.
  const auto room = mItem ? mItem->roomItem : nullptr;
  if (room) RoomMgr::Inst().RequestRoomJoin(room->dupid(), room->roomid(), &digits);
}

// --- A slot of the room panel.

void InstanceRoomMemberItemUI::BindData(const Any& data) {
  mItem = As<RoomMemberItem>(data);
  if (mItem) memInfoUI->Show(mItem);
}

void InstanceRoomMemberItemUI::bgBtn_OnClick() {
  // Empty and forbidden slots have nobody to act on, and the player's own slot gets no menu.
  if (!mItem || mItem->IsEmpty() || mItem->isForbid || mItem->playerid == SelfId()) return;
  if (!m_param) m_param = New<BtnTipsParam>();
  // The parameter object is kept between clicks, so the entries of the last menu must go first.
  m_param->opList.Clear();
  m_param->grayList.Clear();
  const bool friendAlready = static_cast<bool>(SocialMgr::Inst().FriendLibrary()->GetItemById(mItem->playerid));
  // The two lists run in parallel, one gray flag for each text, and the order is fixed by the
  // indexes in MenuRetn: details 0, chat 1, friend 2. Someone who is already a friend keeps the
  // third entry, marked gray, so the numbering does not shift.
  for (const auto& [id, gray] :
       {std::pair{kMenuDetails, false}, std::pair{kMenuChat, false}, std::pair{kMenuAddFriend, friendAlready}}) {
    m_param->opList.Add(Utility::getMsgContentFromId(id));
    m_param->grayList.Add(gray);
  }
  const auto room = mItem->roomItem;
  // Kicking is offered to the room's master alone. It is added last, as index 3, so that the first
  // three entries have the same index for everyone.
  if (room && room->isMeMaster()) {
    m_param->opList.Add(Utility::getMsgContentFromId(kMenuKick));
    m_param->grayList.Add(false);
  }
  m_param->opRetn = {this, &InstanceRoomMemberItemUI::MenuRetn};
  TipsMgr::Inst().ShowTips(enumTipsType::BtnTips, bgBtn->GetNode()->Position(), kMenuOffset, ETipsShowAlign::Auto,
                           Any(mItem), m_param);
}

void InstanceRoomMemberItemUI::MenuRetn(int index) {
  // The menu answers later, and a binding in between may have left the slot without a member. The
  // actions go to whoever the slot holds now.
  if (!mItem) return;
  switch (index) {
    case 0: {
      const auto query = New<QueryWinParam>();
      query->m_Type = 1;
      query->cid = mItem->playerid;
      query->userName = mItem->name;
      UIMgr::Inst().Open(WinID::Query, query);
      break;
    }
    case 1:
      SocialMgr::Inst().OpenSocial(mItem->playerid, mItem->name);
      break;
    case 2:
      SocialMgr::Inst().ApplyRelationRequest(mItem->playerid, SocialGroupType::Friend, std::string());
      break;
    case 3:
      RoomMgr::Inst().RequestRoomKick(mItem->playerid);
      break;
    default:
      break;
  }
}

}  // namespace kelm
