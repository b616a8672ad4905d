/*
 * Switches the chat between channels and keeps the selected tab in step with ChatMgr. A click
 * handler leads to Pick, which sets the manager's library and mainType before it updates the bar.
 * Camp, Guild and Team test membership first; on refusal mainType is still the old channel, so
 * selecting its tab undoes the click. A LeftBar notice makes the bar read mainType again.
 */
#include "features/chat/windows/ChatChannelButton.h"

#include "core/events/GameEvent.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/ToggleGroup.h"
#include "features/camp/CampMgr.h"
#include "features/chat/ChatMgr.h"
#include "features/chat/voice/ChatAutoPlaySetting.h"
#include "features/chat/voice/ChatTeamVoice.h"
#include "features/team/UITeamMgr.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/WhileShown.h"
#include "world/actors/GameData.h"

namespace kelm {
namespace {

constexpr int kMsgNoTeam = 100832;
constexpr int kMsgNoGuild = 100761;
constexpr int kMsgNoCamp = 100762;

}  // namespace

COMPONENT(ChatChannelButton, Component, FIELDS(group, setting, teamVoice),
          HANDLERS(ComprehensiveClick, WorldClick, CampClick, GuildClick, TeamClick, CurrentClick, SystemClick,
                   GroupClick));

void ChatChannelButton::OnShown() {
  SelectTab(ChatMgr::Inst().mainType);
  setting->ShowAutoPlay(true);
  SetTeamVoice();
  // Registered through WhileShown, which ties the listener to the time the bar is shown, so there
  // is no removal to write.
  WhileShown::Of(this).Listen(enumGameEvent::UI_Chat, {this, &ChatChannelButton::RefreshLeftBar});
}

// The channel's value is used as the tab's index, so the order of the tabs must match the enum up
// to Group. A channel with a higher value has no tab, and the selection stays as it was.
void ChatChannelButton::SelectTab(ChannelType channel) {
  const int tab = static_cast<int>(channel);
  if (tab <= static_cast<int>(ChannelType::Group)) group->SetSelectedIndex(tab);
}

void ChatChannelButton::Pick(ChannelType channel, bool autoPlay) {
  ChatMgr::Inst().SetCacheLibrary(channel);
  ChatMgr::Inst().mainType = channel;
  SelectTab(channel);
  setting->ShowAutoPlay(autoPlay);
  SetTeamVoice();
}

void ChatChannelButton::ComprehensiveClick() { Pick(ChannelType::Comprehensive, false); }

void ChatChannelButton::WorldClick() { Pick(ChannelType::World, true); }

// A refused tab goes back to the channel that is shown.
void ChatChannelButton::CampClick() {
  // An id of 0 stands for no camp, as it does for the guild below.
  if (CampMgr::Inst().CampID() == 0) {
    AlertMgr::Inst().ShowMsg(kMsgNoCamp);
    return SelectTab(ChatMgr::Inst().mainType);
  }
  Pick(ChannelType::Camp, true);
}

void ChatChannelButton::GuildClick() {
  if (GameData::playerProperty()->unionID() == 0) {
    AlertMgr::Inst().ShowMsg(kMsgNoGuild);
    return SelectTab(ChatMgr::Inst().mainType);
  }
  Pick(ChannelType::Guild, true);
}

void ChatChannelButton::TeamClick() {
  if (!UITeamMgr::Inst().isHaveTeam) {
    AlertMgr::Inst().ShowMsg(kMsgNoTeam);
    return SelectTab(ChatMgr::Inst().mainType);
  }
  Pick(ChannelType::Team, true);
}

void ChatChannelButton::CurrentClick() { Pick(ChannelType::Current, true); }

void ChatChannelButton::SystemClick() { Pick(ChannelType::System, false); }

void ChatChannelButton::GroupClick() { Pick(ChannelType::Group, false); }

void ChatChannelButton::RefreshLeftBar(const Any& notice) {
  const auto retn = As<ChatMgr::ChatRetnObj>(notice);
  // The same event brings other kinds of chat notice, which must not touch the tabs.
  if (!retn || retn->type != ChatMgr::ChatRetnType::LeftBar) return;
  SelectTab(ChatMgr::Inst().mainType);
  SetTeamVoice();
}

void ChatChannelButton::SetTeamVoice() { teamVoice->GetNode()->SetActive(false); }

}  // namespace kelm
