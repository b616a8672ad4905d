/*
 * Keeps one auto-play switch in step with a table of on/off values held by ChatMgr, one per
 * channel. The channel is ChatMgr's CacheType, read anew in each method, so the manager must
 * already hold the new channel when ShowAutoPlay is called. Showing reads the table into the
 * toggle, and a change of the toggle writes back into it.
 */
#include "features/chat/voice/ChatAutoPlaySetting.h"

#include "config/lookups/Texts.h"
#include "config/tables/Ui.h"
#include "core/utility/Texts.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Toggle.h"
#include "features/chat/ChatMgr.h"
#include "ui/framework/WhileShown.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {

COMPONENT(ChatAutoPlaySetting, Component, FIELDS(titleName, button, settingObj));

namespace {

constexpr int kTitleRow = 1;

// The name message of a channel that has voice, or 0.
int VoiceChannelName(ChannelType channel) {
  switch (channel) {
    case ChannelType::World:
      return 100113;
    case ChannelType::Camp:
      return 100114;
    case ChannelType::Guild:
      return 100115;
    case ChannelType::Team:
      return 100116;
    case ChannelType::Current:
      return 100117;
    default:
      return 0;
  }
}

}  // namespace

void ChatAutoPlaySetting::OnShown() {
  ShowText(VoiceChannelName(ChatMgr::Inst().CacheType()) != 0);
  ShowToggle();
  // Listening starts after the toggle has taken its stored value, so this first setting is not
  // handled as a change by the player.
  WhileShown::Of(this).Listen(button->changed, {this, &ChatAutoPlaySetting::ButtonToggle});
}

void ChatAutoPlaySetting::ShowAutoPlay(bool show) {
  ShowText(show);
  ShowToggle();
}

void ChatAutoPlaySetting::ShowToggle() {
  Dict<ChannelType, bool>& switches = ChatMgr::Inst().AutoPlayDict();
  const ChannelType channel = ChatMgr::Inst().CacheType();
  // A channel without an entry leaves the toggle in its last position.
  if (switches.Contains(channel)) button->SetOn(switches[channel]);
}

void ChatAutoPlaySetting::ShowText(bool show) {
  const int name = VoiceChannelName(ChatMgr::Inst().CacheType());
  if (show && name != 0) {
    // The config row's text is a pattern that the channel's name is put into; without the row the
    // title stays as it was.
    const auto row = ConfigMgr::GetUiChatUICfg(kTitleRow);
    if (row) {
      titleName->SetText(Utility::changeEnterString(
          Utility::getContentFromString(row->notesContent, Utility::getMsgContentFromId(name))));
    }
  }
  settingObj->SetActive(false);
}

void ChatAutoPlaySetting::ButtonToggle(Ref<Toggle> toggle) {
  ChatMgr::Inst().AutoPlayDict().Set(ChatMgr::Inst().CacheType(), toggle->IsOn());
  // This call comes after the entry is changed, so that it works on the new value.
  ChatMgr::Inst().SetAutoPlayDict();
}

}  // namespace kelm
