/*
 * Switches between three sources of candidates and hands the drawing to m_BindData. mType holds
 * the tab in force, and ShowData acts on it: nearby players and guild members are bound at once,
 * while friends are first requested and bound when the social event arrives. Showing the panel
 * hides the model figures, and OnHidden brings them back.
 */
#include "features/team/windows/UICreateTeamInviteJoinUI.h"

#include "core/events/GameEvent.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/ToggleGroup.h"
#include "features/guild/GuildData.h"
#include "features/social/SocialEnums.h"
#include "features/social/SocialMgr.h"
#include "features/team/windows/BindCreateTeamInviteJoinData.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/WhileShown.h"
#include "ui/framework/models/UIModelToTextureMgr.h"
#include "world/actors/GameData.h"

namespace kelm {
namespace {

constexpr int kMsgNoGuild = 100546;

}  // namespace

COMPONENT(UICreateTeamInviteJoinUI, Component, FIELDS(m_BindData, toggleGroup), HANDLERS(OnClosedUI));

void UICreateTeamInviteJoinUI::OnCreated() {
  Component::OnCreated();
  toggleGroup->changed += {this, &UICreateTeamInviteJoinUI::toggleGroup_OnChange};
}

void UICreateTeamInviteJoinUI::IninData(int tab) {
  SetEnable(true);
  // Set before the toggle, so that a change notice from SetSelectedIndex finds the tab already in
  // force and ShowData runs once, below.
  mType = tab;
  toggleGroup->SetSelectedIndex(tab);
  ShowData();
}

void UICreateTeamInviteJoinUI::SetEnable(bool enable) { GetNode()->SetActive(enable); }

void UICreateTeamInviteJoinUI::OnClosedUI() { SetEnable(false); }

void UICreateTeamInviteJoinUI::OnShown() {
  // The members' figures are drawn over the window, so they would stand in front of the panel.
  UIModelToTextureMgr::Inst().HideAllOther(UIModelToTextureMgr::kNoSlot);
  WhileShown::Of(this).Listen(enumGameEvent::UI_SocialDataRefresh_Event, {this, &UICreateTeamInviteJoinUI::UpdateData});
}

void UICreateTeamInviteJoinUI::OnHidden() { UIModelToTextureMgr::Inst().ShowAllOther(UIModelToTextureMgr::kNoSlot); }

void UICreateTeamInviteJoinUI::toggleGroup_OnChange(const Ref<ToggleGroup>& group) {
  const int chosen = group->SelectedIndex();
  if (chosen == mType) return;
  if (chosen == Guild) {
    if (GameData::playerProperty()->unionID() == 0) {
      AlertMgr::Inst().ShowMsg(kMsgNoGuild);
      // mType still names the former tab here, so the toggle goes back to it and the handler's
      // first test stops any second round.
      toggleGroup->SetSelectedIndex(mType);
      return;
    }
    GuildData::Instance().UnionOnlineMemberReq();
  }
  mType = chosen;
  ShowData();
}

void UICreateTeamInviteJoinUI::ShowData() {
  if (mType == NearBy) {
    m_BindData->BindDataNearBy();
  } else if (mType == Friends) {
    SocialMgr::Inst().RelationInfoRequest(SocialGroupType::Friend);
  } else {
    m_BindData->BindDataUnion();
  }
}

void UICreateTeamInviteJoinUI::UpdateData(const Any& notice) {
  const auto social = As<SocialMgr::SocialRetnObj>(notice);
  // A friend list that arrives after the player has moved to another tab is dropped, or it would
  // replace that tab's rows.
  if (social && social->type == SocialMgr::SocialRetnType::FriendList && mType == Friends) m_BindData->BindDataFriend();
}

}  // namespace kelm
