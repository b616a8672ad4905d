/*
 * Runs the room panel of an instance group. Choosing an instance stores it in m_data, which the
 * room requests take their id from, and shows its stored rooms, asking for new ones when the last
 * are old enough. Room notices come back through RoomCallback, which redraws the list or switches
 * the member panel. Creating a room and joining automatically are done outside a team: a player in
 * one is asked first, and the step then waits in type until TeamCallback finds the team gone.
 */
#include "features/instances/rooms/InstanceActivityMultiListUI.h"

#include "config/tables/Duplicate.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/instances/InstanceGroupItem.h"
#include "features/instances/InstanceItem.h"
#include "features/instances/InstanceLibrary.h"
#include "features/instances/rooms/InstanceRoomItem.h"
#include "features/instances/rooms/InstanceRoomPwdUI.h"
#include "features/instances/rooms/InstanceRoomUI.h"
#include "features/instances/rooms/RoomItem.h"
#include "features/instances/rooms/RoomMgr.h"
#include "features/instances/windows/InstanceGroupTimersUI.h"
#include "features/shared/members/InstanceCharInfoLibrary.h"
#include "features/team/UITeamMgr.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/WhileShown.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "world/actors/GameData.h"

namespace kelm {

COMPONENT(InstanceActivityMultiListUI, Component,
          FIELDS(instanceItemContainer, nameObj, roomList, noRoomListObj, groupTimersUI, memUI, pwdUI),
          HANDLERS(createBtn_OnClick, autoEnterBtn_OnClick, refreshBtn_OnClick, closeBtn_OnClick));

namespace {

constexpr int kMsgCreateWithPwd = 100312;
constexpr int kMsgLeaveTeam = 100313;
constexpr int kMsgRefreshSoon = 100137;
constexpr uint32_t kAutoJoinWait = 3;

// A team counts as present while its member list has an entry, so an empty list is what lets a
// waiting step run.
bool InTeam() { return UITeamMgr::Inst().TeamInfoLib()->GetItemCount() > 0; }

}  // namespace

void InstanceActivityMultiListUI::OnStarted() { pwdUI->SetActive(false); }

void InstanceActivityMultiListUI::OnShown() {
  // A step left from an earlier showing must not run on the first team change of this one.
  type = kNoStep;
  WhileShown::Of(this).Listen(enumGameEvent::Room, {this, &InstanceActivityMultiListUI::RoomCallback});
  WhileShown::Of(this).Listen(enumGameEvent::UI_Team_Event, {this, &InstanceActivityMultiListUI::TeamCallback});
}

void InstanceActivityMultiListUI::OnHidden() { mIsInRoom = false; }

// The group and mIsInRoom are set before the container is shown, because SelInstanceRetn reads
// both. The member panel comes last, since it is given the m_data that a selection sets.
void InstanceActivityMultiListUI::Show(const Ptr<InstanceGroupItem>& group, int instanceId, bool isInRoom) {
  mIsInRoom = isInRoom;
  m_groupdata = group;
  const auto instances = group->instanceLib();
  // An instanceId of 0 asks for no particular instance, and the library's openLastIndex decides.
  instanceItemContainer->clickSelIndex =
      instanceId != 0 ? instances->GetInstanceIndex(instanceId) : instances->openLastIndex();
  instanceItemContainer->m_selIndexRes += {this, &InstanceActivityMultiListUI::SelInstanceRetn};
  instanceItemContainer->BindData(instances->mList);
  instanceItemContainer->Show();
  if (const auto row = group->config()) nameObj->SetSprite(row->duplicateTitlePic);
  if (mIsInRoom) {
    ShowRoomDetailMember();
  } else {
    memUI->SetActive(false);
  }
  // The flag covers this call only. While it is true a selection sets m_data and the timers but
  // asks for no rooms; once it is false again, the player's next choice loads the list as usual.
  mIsInRoom = false;
}

// Takes the chosen instance, then shows its rooms from the store or asks for them. With no
// instance, or in a room, it falls through to ClearRoom.
void InstanceActivityMultiListUI::SelInstanceRetn(int, const Any& data) {
  m_data = As<InstanceItem>(data);
  if (m_data) groupTimersUI->Show(m_groupdata, m_data);
  if (!mIsInRoom && m_data) {
    if (!m_data->isOpen()) {
      // A closed instance cannot stay chosen, so the panel is shown again on the last open one.
      // lastInstanceID is written only past this check; while it is still 0, Show falls back to
      // openLastIndex.
      Show(m_groupdata, lastInstanceID, false);
      return;
    }
    const auto entry = RoomMgr::Inst().InstanceRoomLib()->GetInstanceRoom(m_data->id);
    lastInstanceID = entry->dupid;
    // The stored rooms show at once and the reply replaces them through RoomCallback. With a reply
    // at second 100, choosing the instance again at 103 shows the stored list, as 3 is not more
    // than 3, and at 104 it asks anew.
    if (entry->CanRefresh()) {
      ShowRoom();
      RoomMgr::Inst().RequestRoomList(m_data->id);
      return;
    }
    // Too early to ask again, but a reply has been stored, perhaps one with no rooms. Without any
    // reply yet the list is emptied below, so the rooms of the instance chosen before do not stay
    // in view.
    if (entry->isGetSrvData) {
      ShowRoom();
      return;
    }
  }
  ClearRoom();
}

void InstanceActivityMultiListUI::ShowRoom() {
  if (!m_data) return;
  const auto rooms = RoomMgr::Inst().InstanceRoomLib()->GetInstanceRoom(m_data->id)->roomLib->mList;
  noRoomListObj->SetActive(rooms.IsEmpty());
  roomList->SetActive(!rooms.IsEmpty());
  if (!rooms.IsEmpty()) {
    roomList->BindData(rooms);
    roomList->Show();
  }
}

void InstanceActivityMultiListUI::ShowRoomDetailMember() {
  memUI->SetActive(true);
  memUI->Show(RoomMgr::Inst().CurRoom(), m_groupdata, m_data);
}

void InstanceActivityMultiListUI::ClearRoom() {
  roomList->BindData(List<Any>());
  roomList->Show();
}

void InstanceActivityMultiListUI::RoomCallback(const Any& change) {
  const auto notice = As<RoomMgr::RoomRetnObj>(change);
  if (!notice) return;
  using enum RoomMgr::RoomRetnType;
  switch (notice->type) {
    case List:
      ShowRoom();
      break;
    case Create:
    case Join:
    case AutoJoin:
      ShowRoomDetailMember();
      break;
    case Leave:
    case NotifyKick:
      // The rooms may have changed while the member panel was up, so the list is asked for again,
      // without the check that refreshBtn_OnClick makes.
      if (m_data) RoomMgr::Inst().RequestRoomList(m_data->id);
      memUI->SetActive(false);
      break;
    default:
      break;
  }
}

// The step waits for the team to be gone. It is cleared before it runs, so that a later team change with no
// members repeats nothing the player did not ask for.
void InstanceActivityMultiListUI::TeamCallback(const Any& change) {
  const auto notice = As<UITeamMgr::TeamRetnObj>(change);
  if (!notice || notice->m_Type != UITeamMgr::TeamRetnType::UpdateInfoTeam || InTeam()) return;
  const int step = std::exchange(type, kNoStep);
  if (step == kAutoJoinAfterTeam) autoEnter();
  if (step == kCreateAfterTeam) createRoom();
}

void InstanceActivityMultiListUI::AskToLeaveTeam(int step) {
  // The step is held apart from type until the player agrees. A team that ends while the question
  // is open therefore starts nothing.
  askedStep = step;
  AlertMgr::Inst().Show(AlertType::CANCELANDOK, kMsgLeaveTeam,
                        {this, &InstanceActivityMultiListUI::OnLeaveTeamAnswered});
}

void InstanceActivityMultiListUI::OnLeaveTeamAnswered(AlertReturnType answer) {
  if (answer != AlertReturnType::OK) return;
  // Set before the request, so that the step is already waiting when the team's notice arrives.
  type = askedStep;
  UITeamMgr::Inst().RequestQuitTeam();
}

void InstanceActivityMultiListUI::createBtn_OnClick() {
  type = kNoStep;
  if (!InTeam()) {
    createRoom();
    return;
  }
  AskToLeaveTeam(kCreateAfterTeam);
}

// The question is answered Yes or No: a "Cancel" that makes an open room reads as if it made none.
void InstanceActivityMultiListUI::createRoom() {
  AlertMgr::Inst().Show(AlertType::NOANDYES, kMsgCreateWithPwd,
                        {this, &InstanceActivityMultiListUI::OnPasswordAnswered});
}

// A null digit list asks for a room without a password. An answer other than Yes or No makes no
// room, and neither does closing the wheel.
void InstanceActivityMultiListUI::OnPasswordAnswered(AlertReturnType answer) {
  if (!m_data) return;
  if (answer == AlertReturnType::YES) {
    pwdUI->Show(true, nullptr, {this, &InstanceActivityMultiListUI::CreateWith},
                {this, &InstanceActivityMultiListUI::NothingOnClose});
  } else if (answer == AlertReturnType::NO) {
    RoomMgr::Inst().RequestCreateRoom(m_data->id, nullptr);
  }
}

void InstanceActivityMultiListUI::CreateWith(const List<int32_t>& digits) {
  if (m_data) RoomMgr::Inst().RequestCreateRoom(m_data->id, &digits);
}

void InstanceActivityMultiListUI::autoEnterBtn_OnClick() {
  type = kNoStep;
  if (!InTeam()) {
    autoEnter();
    return;
  }
  AskToLeaveTeam(kAutoJoinAfterTeam);
}

void InstanceActivityMultiListUI::autoEnter() {
  const uint32_t now = GameData::Inst().CurTime();
  // After a join at second 100, a click at 102 is dropped without a message and one at 103 goes
  // through. The time is stored only when a request is sent, so a click with no instance chosen
  // costs no wait.
  if (now - autoEnterTime < kAutoJoinWait || !m_data) return;
  autoEnterTime = now;
  RoomMgr::Inst().RequestRoomAutoJoin(m_data->id);
}

void InstanceActivityMultiListUI::refreshBtn_OnClick() {
  if (!m_data) return;
  if (!RoomMgr::Inst().InstanceRoomLib()->IsCanRefresh(m_data->id)) {
    AlertMgr::Inst().ShowMsg(kMsgRefreshSoon);
    return;
  }
  RoomMgr::Inst().RequestRoomList(m_data->id);
}

void InstanceActivityMultiListUI::closeBtn_OnClick() { SetActive(false); }

}  // namespace kelm
