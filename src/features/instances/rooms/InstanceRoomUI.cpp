/*
 * Drives the panel of the room the player is in and turns its buttons into room, invitation, chat
 * and enter requests. The room object handed to Show is kept and drawn again whenever a room
 * notice arrives, so the panel follows the server instead of changing its own copy. Password
 * changes and broadcasts each have their own ten second wait. Leaving runs either through the
 * confirmed close button or through hiding, and isRequestLeave keeps the two from both sending a
 * request.
 */
#include "features/instances/rooms/InstanceRoomUI.h"

#include "base/Format.h"
#include "config/lookups/Texts.h"
#include "config/tables/Duplicate.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/chat/ChannelType.h"
#include "features/chat/ChatMgr.h"
#include "features/instances/InstanceItem.h"
#include "features/instances/InstanceMgr.h"
#include "features/instances/rooms/InstanceRoomBeginUI.h"
#include "features/instances/rooms/InstanceRoomInviteUI.h"
#include "features/instances/rooms/InstanceRoomPwdUI.h"
#include "features/instances/rooms/RoomItem.h"
#include "features/instances/rooms/RoomMgr.h"
#include "features/instances/windows/InstanceInfoParam.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/UIStack.h"
#include "ui/framework/WhileShown.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/richtext/RichTextManager.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Formats.h"
#include "world/actors/GameData.h"

namespace kelm {

COMPONENT(InstanceRoomUI, Component,
          FIELDS(lockObj, instanceLvObj, titleObj, memListObj, btnContainer, setPwdBtn, cancelPwdBtn, pwdUI, inviteUI,
                 beginUI, infoPosObj),
          HANDLERS(helpBtn_OnClick, setPwdBtn_OnClick, cancelPwdBtn_OnClick, inviteBtn_OnClick, broadcastBtn_OnClick,
                   beginBtn_OnClick, closeBtn_OnClick));

namespace {

constexpr int kMsgPwdWait = 100318;
constexpr int kMsgRecruit = 100328;  // "xxx (level xxx) is looking for members: xxx"
constexpr int kMsgLockedNoBroadcast = 100346;
constexpr int kMsgBroadcastWait = 100347;
constexpr int kMsgLeave = 100636;
constexpr int kMsgBroadcast = 100668;
constexpr uint32_t kWait = 10;  // seconds between two password changes, or two broadcasts

uint32_t Now() { return GameData::Inst().CurTime(); }

}  // namespace

InstanceRoomUI::InstanceRoomUI() : infoParam(New<InstanceInfoParam>()) {}

void InstanceRoomUI::OnShown() {
  WhileShown::Of(this).Listen(enumGameEvent::Room, {this, &InstanceRoomUI::RoomCallback});
  // The count-down starts hidden on each showing and appears only when a Begin notice arrives.
  beginUI->SetActive(false);
}

// Hidden with its window, the panel leaves the room, and stays hidden: shown again with the window before the
// server's answer, it would show the room it left and ask to leave a second time. A window only held beneath a screen
// opened over it (a member's details, a chat with him) is not closed, and keeps its room.
void InstanceRoomUI::OnHidden() {
  // A closed window has left the stack by now; a held one is still in it.
  const bool held = UIStack::Inst().ContainUIState(WinID::Instance);
  // After a confirmed close the leave request has already been sent, so isRequestLeave skips a
  // second one here.
  if (!held && !isRequestLeave && RoomMgr::Inst().isInRoom()) {
    RoomMgr::Inst().RequestRoomLeave();
    SetActive(false);
  }
  // Cleared on every hiding, so that the next room's hiding can send its own leave request.
  isRequestLeave = false;
}

void InstanceRoomUI::Show(const Ptr<RoomItem>& room, const Ptr<InstanceGroupItem>&, const Ptr<InstanceItem>& instance) {
  SetActive(true);
  mItem = room;
  mInstanceItem = instance;
  Show();
}

void InstanceRoomUI::Show() {
  if (!mItem) return;
  const auto row = mItem->config();
  instanceLvObj->SetText(row ? ToText(row->levelLimit) : std::string());
  // The digits are joined into one text, so 1, 2, 3, 4 shows as 1234. Without a password the label
  // keeps its old text but is hidden below.
  if (mItem->hasPwd()) {
    std::string digits;
    for (const int32_t digit : mItem->pwd()) digits += ToText(digit);
    lockObj->SetText(digits);
  }
  lockObj->SetActive(mItem->hasPwd());
  cancelPwdBtn->SetActive(mItem->hasPwd());
  // Exactly one of the two password buttons is active at a time, chosen by whether the room has a
  // password.
  setPwdBtn->SetActive(!mItem->hasPwd());
  if (row) titleObj->SetSprite(row->duplicateTitlePic);
  memListObj->BindData(mItem->memLib->mList);
  memListObj->Show();
  // Decided anew on each draw, so the buttons appear or vanish when an update hands the room to
  // another master.
  btnContainer->SetActive(mItem->isMeMaster());
}

void InstanceRoomUI::RoomCallback(const Any& change) {
  // Anything but a room notice converts to null and is ignored.
  const auto notice = As<RoomMgr::RoomRetnObj>(change);
  if (!notice) return;
  using enum RoomMgr::RoomRetnType;
  switch (notice->type) {
    case NotifyJoin:
    case NotifyUpdate:
    case NotifyMemberKick:
    case NotifyLeave:
      Show();
      break;
    case Begin:
      if (mItem) InstanceMgr::Inst().curInstanceId = mItem->dupid();
      beginUI->Show();
      break;
    default:
      break;
  }
}

void InstanceRoomUI::helpBtn_OnClick() {
  infoPosObj->SetActive(true);
  // The same parameter object serves each opening, so its fields are written again before the
  // window opens.
  infoParam->data = mInstanceItem;
  infoParam->type = 2;
  infoParam->parent = infoPosObj;
  UIMgr::Inst().Open(WinID::InstanceInfo, infoParam);
}

bool InstanceRoomUI::PwdWaitOver() {
  // Four seconds after a change since is 4 and the message names 6 seconds; from 10 on the change
  // is allowed. A mark of 0, before the first change, lies far back and passes.
  const uint32_t since = Now() - leftTimePwd;
  if (since > kWait - 1) return true;
  AlertMgr::Inst().ShowMsg(kMsgPwdWait, kWait - since);
  return false;
}

void InstanceRoomUI::setPwdBtn_OnClick() {
  if (!PwdWaitOver() || !mItem) return;
  // Opening the dialog does not start the wait; SetPwd does so once digits come back, so a
  // dismissed dialog costs nothing.
  pwdUI->Show(true, &mItem->pwd(), {this, &InstanceRoomUI::SetPwd});
}

void InstanceRoomUI::SetPwd(const List<int32_t>& digits) {
  RoomMgr::Inst().RequestSetRoomPwd(digits);
  leftTimePwd = Now();
}

void InstanceRoomUI::cancelPwdBtn_OnClick() {
  if (!PwdWaitOver()) return;
  leftTimePwd = Now();
  RoomMgr::Inst().RequestCancelRoomPwd();
}

void InstanceRoomUI::inviteBtn_OnClick() { inviteUI->Show(); }

void InstanceRoomUI::broadcastBtn_OnClick() {
  if (!mItem) return;
  if (mItem->hasPwd()) {
    AlertMgr::Inst().ShowMsg(kMsgLockedNoBroadcast);
    return;
  }
  const uint32_t since = Now() - leftTimeBrocast;
  // The same limits as for the password: 9 seconds after a broadcast the message names 1 second,
  // and at 10 the next one goes out.
  if (since <= kWait - 1) {
    AlertMgr::Inst().ShowMsg(kMsgBroadcastWait, kWait - since);
    return;
  }
  AlertMgr::Inst().ShowMsg(kMsgBroadcast);
  // Instance 12 and room 7 end the link as 12;7, after the link type and a comma.
  const std::string link = Format("/ev{0},{1};{2}/eve", static_cast<int>(enumRichTextLinkType::RoomInstance),
                                  mItem->dupid(), mItem->roomid());
  const auto row = mItem->config();
  // Without a configuration row the text is still sent, with an empty name and level 0.
  const std::string text = Utility::getMsgContentFromId(kMsgRecruit, row ? row->duplicateName : std::string(),
                                                        row ? row->levelLimit : 0, link);
  ChatMgr::Inst().SendMessageFromOther(UIUtility::changeEnterString(text), ChannelType::Room_Enlist);
  leftTimeBrocast = Now();
}

void InstanceRoomUI::beginBtn_OnClick() {
  if (mInstanceItem) InstanceMgr::Inst().RequestEnterInstance(mInstanceItem->id, 0, 0);
}

void InstanceRoomUI::closeBtn_OnClick() {
  AlertMgr::Inst().Show(AlertType::CANCELANDOK, kMsgLeave, {this, &InstanceRoomUI::OnLeaveAnswered});
}

void InstanceRoomUI::OnLeaveAnswered(AlertReturnType answer) {
  if (answer != AlertReturnType::OK) return;
  // Set before the request, so that a hiding that follows does not ask to leave again.
  isRequestLeave = true;
  RoomMgr::Inst().RequestRoomLeave();
}

}  // namespace kelm
