/*
 * Runs one window through three panels picked by param->type: the leader's question, a received
 * invitation and the members' answers. Open stores the parameter and Show fills the panel; the
 * buttons send requests through InstanceMgr, and its notices come back to InstanceRetn, which
 * changes the type and shows again. A timer calls TimeShow, which writes leftTime into the panel
 * on show and closes the window when the count ends.
 */
#include "features/shared/invites/InstanceInviteUI.h"

#include "config/lookups/Texts.h"
#include "config/tables/Duplicate.h"
#include "core/events/GameEvent.h"
#include "core/time/GameTimer.h"
#include "core/utility/Texts.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "features/instances/InstanceInviteLibrary.h"
#include "features/instances/InstanceItem.h"
#include "features/instances/InstanceMgr.h"
#include "features/team/UITeamMgr.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/UIMgr.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/scene/SceneMgr.h"

namespace kelm {
namespace {

constexpr int kMsgQuestion = 100335;
constexpr int kMsgReceived = 100334;
constexpr int kMsgCountDown = 100342;
constexpr int kMsgNotOpen = 100333;

using Code = InstanceMgr::InstanceRetnType;

// The panels, by the parameter's type.
constexpr int kQuestion = 0;
constexpr int kReceived = 1;
constexpr int kAnswers = 2;

template <class... Args>
std::string Message(int id, const Args&... args) {
  return Utility::changeEnterString(Utility::getMsgContentFromId(id, args...));
}

}  // namespace

COMPONENT(InstanceInviteUI, IWin,
          FIELDS(itemContainer, timeObj, cancelTimeObj, inviteObj, replyInviteObj, inviteConfirmBtn, inviteCancelBtn,
                 replyConfirmBtn, replyCancelBtn, objs),
          HANDLERS(inviteConfirmBtn_OnClick, inviteCancelBtn_OnClick, replyConfirmBtn_OnClick, replyCancelBtn_OnClick));

void InstanceInviteUI::Open(const Ptr<IWinParam>& winParam) {
  param = As<InstanceInviteParam>(winParam);
  IWin::Open(winParam);
  if (param) Show();
}

void InstanceInviteUI::Register() {
  IWin::Register();
  // An answer given in an earlier showing must not count for this one, as InstanceRetn lets
  // isReply decide who sees the others' answers.
  isReply = false;
  Listen(enumGameEvent::Instance, {this, &InstanceInviteUI::InstanceRetn});
}

void InstanceInviteUI::UnRegister() {
  GameTimer::Inst().FreeTimer(m_timer);
  SceneMgr::Inst().sendCMDTime = 0;
  IWin::UnRegister();
}

void InstanceInviteUI::Show() {
  // The type is an index into objs, so the panels must be bound in the order question, received,
  // answers.
  for (int i = 0; i < objs.Count(); ++i) objs[i]->SetActive(i == param->type);
  const Ptr<InstanceItem> instance = InstanceMgr::Inst().GetInstanceByID(param->instanceid);
  const auto row = instance ? instance->config() : nullptr;
  const std::string name = row ? row->duplicateName : std::string();

  if (param->type == kQuestion) {
    inviteObj->SetText(Message(kMsgQuestion, name));
  } else if (param->type == kReceived) {
    if (param->instanceType == 0) {
      replyInviteObj->SetText(Message(kMsgReceived, param->invitename, name));
    } else {
      inviteObj->SetText(Message(kMsgQuestion, name));
    }
    leftTime = kSeconds;
    StartCountDown();
  } else if (param->type == kAnswers) {
    list.Clear();
    for (const Ptr<InstanceInviteItem>& answer : *InstanceMgr::Inst().InviteLib()) list.Add(answer);
    // Sorted before the null slots are added, so the comparator is not handed the padding. With a
    // limit of 5 and 3 answers, two nulls follow, which the rows show as free.
    list.Sort(InstanceTeamInviteCmp());
    // A free slot for each place that nobody holds; a table that names no more places than answers adds none.
    const int places = row ? row->playerAmountTopLimit : 0;
    while (list.Count() < places) list.Add(nullptr);
    itemContainer->ShowNewItems(list);
  }
}

void InstanceInviteUI::StartCountDown() {
  // A second timer running beside the first would take two off leftTime per interval.
  GameTimer::Inst().FreeTimer(m_timer);
  m_timer = GameTimer::Inst().CreateTimer({this, &InstanceInviteUI::TimeShow}, 0, 1);
}

// Writes the number before testing it: from 10 the label runs 10, 9 and so on to 0, and the window
// closes on the tick that shows 0.
void InstanceInviteUI::TimeShow() {
  if (param->type == kReceived) {
    cancelTimeObj->SetText(Message(kMsgCountDown, leftTime));
  } else if (param->type == kAnswers) {
    timeObj->SetText(ToText(leftTime));
  }
  if (leftTime < 1) {
    UIMgr::Inst().Close(WinID::InstanceInvite);
    return;
  }
  --leftTime;
}

void InstanceInviteUI::InstanceRetn(const Any& notice) {
  const auto event = As<InstanceMgr::InstanceRetnObj>(notice);
  if (!event || !param) return;
  switch (event->type) {
    case Code::Invite:
      leftTime = kSeconds;
      param->type = kAnswers;
      StartCountDown();
      Show();
      break;
    case Code::ReplyInvite:
      // leftTime is left alone here, so a member's count goes on from where the received
      // invitation stood.
      param->type = kAnswers;
      isReply = true;
      Show();
      break;
    case Code::InviteState:
      // A member who has not replied yet keeps the received panel and its buttons; the leader and
      // those who replied move on to the answers.
      if (!isReply && !UITeamMgr::Inst().isLeader()) break;
      param->type = kAnswers;
      Show();
      break;
    default:
      break;
  }
}

// The window stays for the server's answer, which turns it to the members' answers; closed, it would miss it.
void InstanceInviteUI::inviteConfirmBtn_OnClick() {
  if (param) InstanceMgr::Inst().RequestInstanceInvite(param->instanceid, param->areaid);
}

void InstanceInviteUI::inviteCancelBtn_OnClick() { UIMgr::Inst().Close(WinID::InstanceInvite); }

void InstanceInviteUI::replyConfirmBtn_OnClick() {
  if (!param) return;
  const Ptr<InstanceItem> instance = InstanceMgr::Inst().GetInstanceByID(param->instanceid);
  if (!instance || !instance->isOpen()) return AlertMgr::Inst().ShowMsg(kMsgNotOpen);
  InstanceMgr::Inst().RequestInstanceReplyInvite(param->instanceid, true);
}

void InstanceInviteUI::replyCancelBtn_OnClick() {
  // Held apart from the window's field, so the instance id is still at hand for the refusal after
  // the window has closed.
  const Ptr<InstanceInviteParam> asked = param;
  UIMgr::Inst().Close(WinID::InstanceInvite);
  if (asked) InstanceMgr::Inst().RequestInstanceReplyInvite(asked->instanceid, false);
}

}  // namespace kelm
