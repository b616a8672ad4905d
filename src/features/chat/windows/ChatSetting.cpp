/*
 * Shows ChatMgr's merged channels as ticked toggles and writes the ticked ones back. Nothing is
 * stored before CommitChannel.
 */
#include "features/chat/windows/ChatSetting.h"

#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Toggle.h"
#include "features/chat/ChatMgr.h"

namespace kelm {

COMPONENT(ChatSetting, Component, FIELDS(channelSelect, buttons), HANDLERS(ChangeChannel, CommitChannel));

void ChatSetting::OnCreated() { channelSelect->SetActive(false); }

void ChatSetting::OnHidden() { channelSelect->SetActive(false); }

void ChatSetting::OnShown() {
  // All toggles are cleared first, because the loop below only switches on.
  for (const Ref<Toggle>& toggle : buttons) toggle->SetOn(false);
  for (const ChannelType channel : ChatMgr::Inst().MergeChannelType()) {
    // Channel 3 ticks button 2; a channel without a button is passed over.
    if (const Ref<Toggle> toggle = buttons.GetOr(static_cast<int>(channel) - 1)) toggle->SetOn(true);
  }
}

void ChatSetting::ChangeChannel() {
  // Reads the stored choice again, so ticks left uncommitted from an earlier opening are dropped.
  OnShown();
  channelSelect->SetActive(true);
}

void ChatSetting::CommitChannel() {
  List<ChannelType> channels;
  for (int i = 0; i < buttons.Count(); ++i) {
    if (buttons[i]->IsOn()) channels.Add(static_cast<ChannelType>(i + 1));
  }
  ChatMgr::Inst().SetMergeChannelType(channels);
  ChatMgr::Inst().PrefChannelType();
  channelSelect->SetActive(false);
}

}  // namespace kelm
