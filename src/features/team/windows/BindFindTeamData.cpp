/*
 * Links the chosen target to the team requests. A choice in the tree reaches
 * TeamTargetTaskCallback, which keeps the node, asks for the matching teams and lets Show set the
 * buttons. The button handlers read that kept node and send their requests through UITeamMgr,
 * whose UpdateAutoMatch event leads back to Show. Hiding takes the callback off the tree, so
 * BindData has to run again before further choices arrive.
 */
#include "features/team/windows/BindFindTeamData.h"

#include "config/tables/Team.h"
#include "core/time/GameTimer.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "features/team/TeamObjectDataLibrary.h"
#include "features/team/UITeamMgr.h"
#include "features/team/windows/UIFindTeamListUI.h"
#include "features/team/windows/UIFindTeamTargetUI.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/WhileShown.h"
#include "ui/widgets/utility/Controls.h"

namespace kelm {

COMPONENT(BindFindTeamData, Component, FIELDS(listUI, targetUI, matchBtnObj, cancelMatchBtnObj),
          HANDLERS(OnclickCreateTeam, OnclickAutoMatchTeam, OnclickCancelAutoMatchTeam, OnclickRefresh));

namespace {

constexpr int kMsgTooSoon = 100371;
constexpr int kMsgCannotMatch = 101035;
constexpr int kMsgNothingToMatch = 100372;
constexpr int kNoKind = 0;
constexpr int kBosses = 2;  // found, but not matched
constexpr int kAllTeams = 3;
constexpr int kFindMode = 1;

UITeamMgr& Team() { return UITeamMgr::Inst(); }

}  // namespace

void BindFindTeamData::OnShown() {
  WhileShown::Of(this).Listen(enumGameEvent::UI_Team_Event, {this, &BindFindTeamData::TeamCallback});
}

void BindFindTeamData::OnHidden() {
  if (targetUI) targetUI->callback = nullptr;
}

void BindFindTeamData::BindData(int teamObjId) {
  // Set before InitData, so that a target selected while the tree is being filled is not missed.
  targetUI->callback = {this, &BindFindTeamData::TeamTargetTaskCallback};
  targetUI->InitData(kFindMode, teamObjId);
  Show();
}

void BindFindTeamData::TeamTargetTaskCallback(const Ptr<UITeamTaskTargetInfoItem>& node) {
  if (!node) return;
  m_TeamTargetData = node;
  Team().RequestQueryOtherTeam(node->FObjectNameID(), node->SObjectNameID());
  Show();
}

void BindFindTeamData::Show() {
  if (!m_TeamTargetData) return;
  const UITeamMgr& team = Team();
  // Both conditions count: while matching runs for one target, choosing another shows the match
  // button again, so the player can switch.
  const bool matchingThis = m_TeamTargetData->TeamObjectID() == team.TeamObjectId && team.IsAutoMatchTeam();
  cancelMatchBtnObj->SetActive(matchingThis);
  matchBtnObj->SetActive(!matchingThis);
  const int kind = m_TeamTargetData->FObjectNameID();
  // The two flags are opposites. Kinds 0 and 3 give true and false, the rest false and true; kind
  // 2 therefore gets the same button state as a matchable kind and is refused only on the click.
  UIUtility::SetUIItemState(matchBtnObj->GetComponent<Button>(), kind == kNoKind || kind == kAllTeams,
                            kind != kNoKind && kind != kAllTeams);
}

void BindFindTeamData::TeamCallback(const Any& change) {
  const auto notice = As<UITeamMgr::TeamRetnObj>(change);
  if (notice && notice->m_Type == UITeamMgr::TeamRetnType::UpdateAutoMatch) Show();
}

void BindFindTeamData::OnclickCreateTeam() {
  UITeamMgr& team = Team();
  if (team.isHaveTeam) return;
  // The creation goes out before the setting, which concerns the new team. A target without a
  // config row sends the creation alone, because the level range comes from that row.
  team.RequestCreateTeam();
  if (!m_TeamTargetData) return;
  if (const auto row = ConfigMgr::GetTeamTeamCfg(m_TeamTargetData->TeamObjectID())) {
    team.RequestTeamSetting(row->LowLV, row->UpLV, m_TeamTargetData->TeamObjectID());
  }
}

void BindFindTeamData::OnclickAutoMatchTeam() {
  if (!m_TeamTargetData) return;
  UITeamMgr& team = Team();
  const auto row = ConfigMgr::GetTeamTeamCfg(m_TeamTargetData->TeamObjectID());
  // Refused before anything is sent, so matching already running for another target goes on. A
  // target without a row passes here and is left to isHaveTeamObject.
  if (row && (row->FObjectNameID == kNoKind || row->FObjectNameID == kBosses)) {
    AlertMgr::Inst().ShowMsg(kMsgCannotMatch);
    return;
  }
  // Running matching is ended first, so the new target replaces the old one.
  if (team.IsAutoMatchTeam()) team.RequestAutoMatch(false, 0);
  if (UITeamMgr::isHaveTeamObject(m_TeamTargetData->TeamObjectID())) {
    team.RequestAutoMatch(true, m_TeamTargetData->TeamObjectID());
  } else {
    AlertMgr::Inst().ShowMsg(kMsgNothingToMatch);
  }
}

void BindFindTeamData::OnclickCancelAutoMatchTeam() {
  if (m_TeamTargetData) Team().RequestAutoMatch(false, m_TeamTargetData->TeamObjectID());
}

void BindFindTeamData::OnclickRefresh() {
  if (!isCanOnclickRefresh) {
    AlertMgr::Inst().ShowMsg(kMsgTooSoon);
    return;
  }
  // The lock lasts destroyTime: after a click at 0 s, one at 3 s only gets the message and one at
  // 6 s searches again. It also means that one timer exists at a time, so timeIndex is not
  // overwritten while its timer runs.
  isCanOnclickRefresh = false;
  timeIndex = GameTimer::Inst().CreateTimer({this, &BindFindTeamData::GameTimeRes}, destroyTime, 0);
  if (m_TeamTargetData) {
    Team().RequestQueryOtherTeam(m_TeamTargetData->FObjectNameID(), m_TeamTargetData->SObjectNameID());
  }
}

void BindFindTeamData::GameTimeRes() {
  // Freed on its first call, so each accepted click gets a single run.
  GameTimer::Inst().FreeTimer(timeIndex);
  isCanOnclickRefresh = true;
}

}  // namespace kelm
