/*
 * Fills the tab from UITeamMgr and sends the player's wishes back to it as requests. InitData
 * switches the node on and draws everything; after that the team events received by
 * UITeamEventCall redraw either the whole tab or the one part they concern. Target texts, timers
 * and gift hang on the config row of the current TeamObjectId, which CurrentTarget looks up
 * afresh. Recruiting takes two steps: OnclickCallOut opens a menu of channels, and CallOutBtn
 * receives the chosen row and sends the line.
 */
#include "features/team/windows/UICreateTeamInfoUI.h"

#include <algorithm>

#include "base/Format.h"
#include "config/ConfigMgr.h"
#include "config/lookups/ConfigMgrEx.h"
#include "config/lookups/Texts.h"
#include "config/tables/Duplicate.h"
#include "config/tables/Team.h"
#include "config/tables/Ui.h"
#include "core/Log.h"
#include "core/events/GameEvent.h"
#include "core/utility/Texts.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/bag/BagItem.h"
#include "features/bag/BagMgr.h"
#include "features/chat/ChatMgr.h"
#include "features/chat/LinkColor.h"
#include "features/instances/InstanceGroupLibrary.h"
#include "features/instances/InstanceItem.h"
#include "features/instances/InstanceMgr.h"
#include "features/instances/windows/InstanceGroupTimersUI.h"
#include "features/shared/members/InstanceCharInfoItem.h"
#include "features/team/HelperGift.h"
#include "features/team/UITeamMgr.h"
#include "features/team/windows/UICreateTeamInviteJoinUI.h"
#include "features/team/windows/UICreateTeamSetTargetUI.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/WhileShown.h"
#include "ui/framework/items/BaseItemUi.h"
#include "ui/framework/tips/BtnTipsUi.h"
#include "ui/framework/tips/ItemTipsParam.h"
#include "ui/framework/tips/TipsMgr.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Controls.h"
#include "world/actors/GameData.h"
#include "world/scene/SceneMgr.h"

namespace kelm {
namespace {

constexpr int kMsgLevelRange = 100356;
constexpr int kMsgInviteOpen = 100548;
constexpr int kMsgLeaveInInstance = 100885;
constexpr int kMsgLeave = 100772;
constexpr int kMsgGuildChannel = 100021;
constexpr int kMsgGroupChannel = 100119;
constexpr int kMsgOnlyLeaderSets = 100787;
constexpr int kMsgStopMatching = 100363;
constexpr int kMsgNotMatchable = 100372;
constexpr int kConstRecruitSeconds = 130100262;
constexpr int kChatLinkCaption = 21;
constexpr int kTeamLink = 8;  // the link kind of a team in chat
constexpr int kLinkQuality = 2;

constexpr Vec3 kMenuOffset{-67, 30, 1};

using Code = UITeamMgr::TeamRetnType;

Row<TeamTeamConfig> CurrentTarget() { return ConfigMgr::GetTeamTeamCfg(UITeamMgr::Inst().TeamObjectId); }

bool InviteWindowShown() { return UIMgr::Inst().GetWinShow(WinID::InstanceInvite); }

// The seconds until a channel may carry another recruiting line.
int WaitOf(uint32_t last) {
  // Both times are made signed, so a wait already over goes negative instead of wrapping round. If
  // the constant were 60 and the last line went out at 1000, then at 1045 the rest is 60 + 1000 -
  // 1045 = 15, and at 1070 it is -10, which becomes 0.
  const int wait = ConfigMgrEx::GetConstant(kConstRecruitSeconds) + static_cast<int>(last) -
                   static_cast<int>(GameData::Inst().CurTime());
  return wait < 1 ? 0 : wait;
}

}  // namespace

COMPONENT(UICreateTeamInfoUI, Component,
          FIELDS(inviteUI, setTargetUI, normalContainer, matchTeamObj, cancekMathcTeamObj, goSubObj, followBtn,
                 stopFollowBtn, teamObjcet_Text, teamLevel_Text, inviteJoinBtns, groupTimersUI, gift),
          HANDLERS(OnclickOutTeam, OnclickTeamFollow, OnclickCancelTeamFollow, OnclickInviteTeam1, OnclickInviteTeam2,
                   OnclickInviteTeam3, OnclickInviteTeam4, OnclickCallOut, OnclickSetTeamTarget, OnclickAutoMatch,
                   OnclickCancelAutoMatch));

// OnShown only subscribes to events, so the first fill has to come from Show here; a tab merely
// switched on by SetEnable would keep its former contents.
void UICreateTeamInfoUI::InitData() {
  SetEnable(true);
  Show();
}

void UICreateTeamInfoUI::SetEnable(bool enable) { GetNode()->SetActive(enable); }

void UICreateTeamInfoUI::OnShown() {
  WhileShown::Of(this).Listen(enumGameEvent::UI_Team_Event, {this, &UICreateTeamInfoUI::UITeamEventCall});
}

void UICreateTeamInfoUI::UITeamEventCall(const Any& notice) {
  const auto team = As<UITeamMgr::TeamRetnObj>(notice);
  if (!team) return;
  switch (team->m_Type) {
    // The notice may carry a number in obj: none or 0 redraws the whole tab, another value is
    // passed over.
    case Code::UpdateInfoTeam:
    case Code::UpdateRequestTeam:
      // A change of hit points alone leaves the rows and their figures as they are.
      if (As<int>(team->obj).value_or(0) == 0) Show();
      break;
    case Code::UpdateAutoMatch:
      SetAutoMatch();
      break;
    case Code::SettingTeamObject:
      SetTeamObject();
      break;
    default:
      break;
  }
}

// The leader's part, goSubObj, is switched here and not in SetAutoMatch or SetTeamObject, so a
// change of leader needs a full Show.
void UICreateTeamInfoUI::Show() {
  goSubObj->SetActive(UITeamMgr::Inst().isLeader());
  SetAutoMatch();
  SetTeamObject();
  UpdateInfoTeam();
}

void UICreateTeamInfoUI::SetAutoMatch() {
  const UITeamMgr& team = UITeamMgr::Inst();
  matchTeamObj->SetActive(team.isLeader() && !team.IsAutoMatchTeam());
  cancekMathcTeamObj->SetActive(team.isLeader() && team.IsAutoMatchTeam());
}

void UICreateTeamInfoUI::SetTeamObject() {
  const UITeamMgr& team = UITeamMgr::Inst();
  const auto row = CurrentTarget();
  // An unknown target leaves texts, timers and gift as they last stood, and only the log tells of
  // it.
  if (!row) {
    Log::Error("Team Config has no id = {0}", team.TeamObjectId);
    return;
  }
  groupTimersUI->GetNode()->SetActive(row->duplicateId != 0);
  // A duplicateId of 0 stands for a target without an instance, and so without timers. The
  // instance and its group can both be missing, hence the tests before the panel is filled.
  if (row->duplicateId != 0) {
    const Ptr<InstanceItem> instance = InstanceMgr::Inst().GetInstanceByID(row->duplicateId);
    const auto group = instance ? instance->groupConfig() : nullptr;
    if (group) {
      const auto groups = InstanceMgr::Inst().InstanceGroupLibrary()->getInstanceGroupList(group->uiEnterType);
      groupTimersUI->Show(groups->getGroupItemByID(group->id), instance);
    }
  }
  teamObjcet_Text->SetText(row->TeamName);
  teamLevel_Text->SetText(
      Utility::changeEnterString(Utility::getMsgContentFromId(kMsgLevelRange, team.minLevel, team.maxLevel)));
  ShowGift();
}

void UICreateTeamInfoUI::UpdateInfoTeam() {
  List<Ptr<InstanceCharInfoItem>> members;
  for (const Ptr<InstanceCharInfoItem>& member : *UITeamMgr::Inst().TeamInfoLib()) members.Add(member);
  normalContainer->clickSelIndex = -1;
  normalContainer->ShowNewItems(members);
  // Passes the index of the last member, one below the count: with two members it is 1, so buttons
  // 0 and 1 hide and those from 2 on show. An empty team gives -1 and shows them all.
  SetinviteJoinBtnsGo(members.Count() - 1);
  // Alone in the team there is nobody to follow or to be followed by: the two stand grey, and a tap still hears the
  // server say so.
  const bool company = members.Count() > 1;
  UIUtility::SetUIItemState(followBtn, !company, true);
  UIUtility::SetUIItemState(stopFollowBtn, !company, true);
}

void UICreateTeamInfoUI::SetinviteJoinBtnsGo(int lastMember) {
  for (int i = 0; i < inviteJoinBtns.Count(); ++i) inviteJoinBtns[i]->SetActive(i > lastMember);
}

void UICreateTeamInfoUI::ShowGift() {
  const bool shown = HelperGift::shouldShow();
  gift->GetNode()->SetActive(shown);
  if (!shown) return;
  const Ptr<BagItem> item = BagMgr::Inst().NewBagItemFromId2(HelperGift::getGiftId(), 0, ItemBindType::OutBind);
  gift->BindData(Any(item));
  const auto row = CurrentTarget();
  if (gift->iconObj) gift->iconObj->SetGrey(!(row && HelperGift::hasGift(row->LowLV)));
}

// Leaving.

void UICreateTeamInfoUI::OnclickOutTeam() {
  if (InviteWindowShown()) return AlertMgr::Inst().ShowMsg(kMsgInviteOpen);
  const InstanceMgr& instances = InstanceMgr::Inst();
  // Only the wording of the question depends on this. All three conditions are needed: a duplicate
  // scene that is not a multi instance, or one that is a cloud train, gets the plain message.
  const bool inTeamInstance =
      SceneMgr::Inst().IsDuplicate() && instances.IsMultiInstance() && !instances.IsCloudTrain();
  AlertMgr::Inst().Show(AlertType::CANCELANDOK, inTeamInstance ? kMsgLeaveInInstance : kMsgLeave,
                        {this, &UICreateTeamInfoUI::OnLeaveAnswered});
}

void UICreateTeamInfoUI::OnLeaveAnswered(AlertReturnType answer) {
  if (answer == AlertReturnType::OK) UITeamMgr::Inst().RequestQuitTeam();
}

// Following.

void UICreateTeamInfoUI::OnclickTeamFollow() {
  UITeamMgr& team = UITeamMgr::Inst();
  // The same button means two things: the leader calls on the team to follow, while a member
  // answers for their own part with RequestTeamEnsureFollow. isOnclickFollow is set before the
  // member's request, so it is already in place when anything comes of it.
  if (team.isLeader()) return team.RequestTeamFollow();
  team.isOnclickFollow = true;
  team.RequestTeamEnsureFollow(true);
}

void UICreateTeamInfoUI::OnclickCancelTeamFollow() {
  UITeamMgr& team = UITeamMgr::Inst();
  if (team.isLeader()) return team.RequestCancelTeamFollow(true);
  team.RequestTeamEnsureFollow(false);
}

// Inviting.

void UICreateTeamInfoUI::InviteTeamShowTips() { inviteUI->IninData(0); }
// The four buttons differ only in place; whichever is tapped, the panel opens on tab 0, the
// players nearby.
void UICreateTeamInfoUI::OnclickInviteTeam1() { InviteTeamShowTips(); }
void UICreateTeamInfoUI::OnclickInviteTeam2() { InviteTeamShowTips(); }
void UICreateTeamInfoUI::OnclickInviteTeam3() { InviteTeamShowTips(); }
void UICreateTeamInfoUI::OnclickInviteTeam4() { InviteTeamShowTips(); }

// Recruiting in chat.

void UICreateTeamInfoUI::OnclickCallOut() {
  if (!m_param) {
    m_param = New<BtnTipsParam>();
    m_param->opRetn = {this, &UICreateTeamInfoUI::CallOutBtn};
  }
  // The parameter object is kept between taps and still holds the rows of the last opening;
  // without clearing, each tap would add two more.
  m_param->itemList.Clear();
  // CallOutBtn tells the channels apart by row number, 0 for guild and 1 for group, so the order
  // here and the tests there must change together.
  for (const auto& [message, last] : {std::pair{kMsgGuildChannel, lastSocityTime}, {kMsgGroupChannel, lastTeamTime}}) {
    const auto row = New<BtnTipsItemParam>();
    row->text = Utility::getMsgContentFromId(message);
    row->leftTime = WaitOf(last);
    row->isGray = row->leftTime > 0;
    m_param->itemList.Add(row);
  }
  TipsMgr::Inst().ShowTips(enumTipsType::BtnTips, goSubObj->Position(), kMenuOffset, ETipsShowAlign::BottomRight,
                           nullptr, m_param);
}

void UICreateTeamInfoUI::CallOutBtn(int row) {
  const UITeamMgr& team = UITeamMgr::Inst();
  const auto target = CurrentTarget();
  const std::string text =
      target ? Utility::getContentFromString(target->Text, target->TeamName, team.minLevel, team.maxLevel) : "";
  const auto caption = ConfigMgr::GetUiChatUICfg(kChatLinkCaption);
  // The link carries its kind and the player's id: for an id of 42 it begins /ev8,42/eve. The
  // caption follows in its quality colour and stays empty when the config has no such row.
  const std::string line =
      Format("{0} /ev{1},{2}/eve/ul[{3}]【{4}】[-]/ule", text, kTeamLink, GameData::playerProperty()->id,
             LinkColor::GetQualityColor(kLinkQuality), caption ? caption->notesContent : "");
  // The wait starts whether or not the chat takes the line.
  if (row == 0) {
    lastSocityTime = GameData::Inst().CurTime();
    ChatMgr::Inst().SendMessageFromOther(line, ChannelType::Guild);
  } else if (row == 1) {
    lastTeamTime = GameData::Inst().CurTime();
    ChatMgr::Inst().SendMessageFromOther(line, ChannelType::Group);
  }
}

// Target and matching.

void UICreateTeamInfoUI::OnclickSetTeamTarget() {
  const UITeamMgr& team = UITeamMgr::Inst();
  // The order of the tests decides the message: a plain member of a matching team hears about the
  // leader, not about the matching.
  if (!team.isLeader()) return AlertMgr::Inst().ShowMsg(kMsgOnlyLeaderSets);
  if (team.IsAutoMatchTeam()) return AlertMgr::Inst().ShowMsg(kMsgStopMatching);
  setTargetUI->InitData();
}

void UICreateTeamInfoUI::OnclickAutoMatch() {
  if (InviteWindowShown()) return AlertMgr::Inst().ShowMsg(kMsgInviteOpen);
  UITeamMgr& team = UITeamMgr::Inst();
  if (!UITeamMgr::isHaveTeamObject(team.TeamObjectId)) return AlertMgr::Inst().ShowMsg(kMsgNotMatchable);
  team.RequestAutoMatch(true, team.TeamObjectId);
}

void UICreateTeamInfoUI::OnclickCancelAutoMatch() {
  UITeamMgr& team = UITeamMgr::Inst();
  team.RequestAutoMatch(false, team.TeamObjectId);
}

}  // namespace kelm
