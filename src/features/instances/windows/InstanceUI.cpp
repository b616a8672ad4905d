#include "features/instances/windows/InstanceUI.h"

#include "engine/scene/Registration.h"
#include "features/instances/InstanceParam.h"
#include "features/instances/rooms/RoomItem.h"
#include "features/instances/rooms/RoomMgr.h"
#include "features/instances/windows/InstanceGroupMultiUI.h"
#include "features/instances/windows/InstanceGroupParam.h"
#include "ui/framework/UIMgr.h"

namespace kelm {

COMPONENT(InstanceUI, IWin, FIELDS(multiUI), HANDLERS(closeBtn_OnClick));

void InstanceUI::Open(const Ptr<IWinParam>& param) {
  IWin::Open(param);
  if (!GetNode()->IsActiveSelf()) GetNode()->SetActive(true);
  // The main screen's button passes nothing: the window shows what it showed before, and the first time, having
  // shown nothing yet, the groups to enter alone. Its lists lost their cells when it was hidden, so the last view is
  // shown anew. The groups to enter together are the room keeper's: only a player in a room comes back to them from
  // the main screen, anyone else to the groups to enter alone, since the window has no way from one list to the other.
  const auto given = As<InstanceParam>(param);
  const bool reopened = !given && shownOnce && m_param && (m_param->showType == 0 || RoomMgr::Inst().isInRoom());
  if (given) {
    m_param = given;
  } else if (!reopened) {
    m_param = New<InstanceParam>();
  }
  shownOnce = true;
  multiUI->groupID = m_param->groupID;
  multiUI->isInRoom = m_param->isInRoom;
  multiUI->instanceID = m_param->instanceID;
  const EnterType type = m_param->showType != 0 ? EnterType::ActivityMulti : EnterType::ActivityOne;
  if (type == EnterType::ActivityMulti) multiUI->SetActive(true);
  if (reopened) {
    multiUI->ShowLastView(type);
  } else if (m_param->isInRoom) {
    multiUI->ShowRoomView(type);
  } else if (given && m_param->groupID != 0) {
    multiUI->ShowGroupView(type);
  } else {
    multiUI->ShowInstanceGroup(type);
  }
}

// Back on top after a window that was opened over it, such as the team window of the team button: its lists lost
// their cells while it was held, so its last view is shown anew.
void InstanceUI::ReShow() {
  IWin::ReShow();
  if (!shownOnce || !m_param) return;
  multiUI->ShowLastView(m_param->showType != 0 ? EnterType::ActivityMulti : EnterType::ActivityOne);
}

void InstanceUI::Register() { Listen(enumGameEvent::Room, {this, &InstanceUI::Callback}); }

void InstanceUI::Close() { IWin::Close(); }

void InstanceUI::closeBtn_OnClick() { UIMgr::Inst().Close(WinID::Instance); }

void InstanceUI::Callback(const Any& change) {
  const auto notice = As<RoomMgr::RoomRetnObj>(change);
  if (!notice || notice->type != RoomMgr::RoomRetnType::FindNpc || !m_param) return;
  m_param->showType = 1;
  m_param->instanceID = RoomMgr::Inst().CurRoom()->dupid();
  m_param->isInRoom = true;
  Open(m_param);
}

}  // namespace kelm
