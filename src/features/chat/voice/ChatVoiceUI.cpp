/*
 * Turns the button's press, release and click into a voice record, with voiceState as the main
 * state: None, Down while the finger waits, Start while recording. A press checks the channel,
 * then asks for the microphone, and the record starts only when that answer arrives in
 * ForbiddenShow. LateUpdate follows the finger and the time limit each frame, and OnRelease sends
 * or cancels. assistState tells whether the finger is still over the button, and forbiddenState
 * why a press was refused. Each way out ends in ClearFlagData, which must see voiceState None if
 * the record was already finished.
 */
#include "features/chat/voice/ChatVoiceUI.h"

#include "base/Text.h"
#include "core/events/GameEvent.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/controls/InputManager.h"
#include "features/chat/ChatItem.h"
#include "features/guides/Unlocks.h"
#include "features/social/SocialMgr.h"
#include "features/team/UITeamMgr.h"
#include "login/voice/VoiceSDK.h"
#include "protocol/Attributes.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/WhileShown.h"
#include "ui/widgets/richtext/RichTextManager.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {

COMPONENT(ChatVoiceUI, Component, FIELDS(voice, isWisper, state));

namespace {

using RetnType = ChatMgr::ChatRetnType;

constexpr int kMsgInTeam = 100871;
constexpr float kHoldToRecord = 1;

}  // namespace

void ChatVoiceUI::OnShown() {
  WhileShown& shown = WhileShown::Of(this);
  shown.Listen(voice->down, {this, &ChatVoiceUI::OnDown});
  shown.Listen(voice->clicked, {this, &ChatVoiceUI::OnClicked});
  shown.Listen(voice->released, {this, &ChatVoiceUI::OnReleased});
  shown.Listen(enumGameEvent::UI_Chat, {this, &ChatVoiceUI::ChatRefresh});
}

void ChatVoiceUI::OnHidden() { ClearFlagData(); }

void ChatVoiceUI::OnDown(Ref<Button>) { OnPressDown(); }
void ChatVoiceUI::OnClicked(Ref<Button>) { OnClick(); }
void ChatVoiceUI::OnReleased(Ref<Button>) { OnRelease(); }

void ChatVoiceUI::Raise(RetnType type) {
  mRetnObj->type = type;
  // The same object is dispatched each time, so a listener that kept it would see its type change
  // with the next notice.
  mRetnObj->obj = state;
  GameEvent::Inst().DispatchEvent(enumGameEvent::UI_Chat, mRetnObj);
}

void ChatVoiceUI::OnPressDown() {
  // The press ends here with voiceState still None, so no later step takes it for a hold.
  if (UITeamMgr::Inst().TeamId != 0) return AlertMgr::Inst().Show(AlertType::MSG, kMsgInTeam);
  voiceState = ChatVoiceState::Down;
  // A button with needClick waits for LateUpdate to tell a hold from a tap.
  if (!needClick && VerifyOpenSystem()) AskMicrophone();
}

void ChatVoiceUI::AskMicrophone() { VoiceSDK::Inst().GetMicrophoneStatus({this, &ChatVoiceUI::ForbiddenShow}); }

bool ChatVoiceUI::VerifyOpenSystem() {
  // A whisper belongs to no channel, so neither the level nor the cooldown is checked.
  if (isWisper) {
    forbiddenState = ChatVoiceState::None;
    return true;
  }
  ChatMgr& chat = ChatMgr::Inst();
  const ChannelType channel = needClick ? chat.VoiceType() : chat.CacheType();
  if (channel == ChannelType::World &&
      !Utility::IsOpenSystem(FunctionUnlock_ID_TYPE::FunctionUnlock_ID_TYPE_WORLD_CHAT_LEVEL)) {
    forbiddenState = ChatVoiceState::LevelForbidden;
    return false;
  }
  if (!chat.VerifyTime(channel, false)) {
    forbiddenState = ChatVoiceState::CDForbidden;
    return false;
  }
  forbiddenState = ChatVoiceState::None;
  return true;
}

void ChatVoiceUI::ForbiddenShow(MicrophoneStatus status) {
  // The finger may have been lifted before the answer came; starting now would leave a record that
  // no release ends.
  if (voiceState == ChatVoiceState::None) return;
  if (status == MicrophoneStatus::NoPermission || status == MicrophoneStatus::Unavailable) {
    forbiddenState = ChatVoiceState::Forbidden;
    return Raise(RetnType::Forbidden);
  }
  voiceState = ChatVoiceState::Start;
  Raise(RetnType::Normal);
  VoiceSDK& kit = VoiceSDK::Inst();
  if (isWisper) return kit.StartPrivateRecord(std::to_string(SocialMgr::Inst().currentUserID));
  if (!needClick) ChatMgr::Inst().SetVoiceType(ChannelType::Count);
  kit.StartRoomRecord(ChatMgr::Inst().GetCurrentRoomID());
}

void ChatVoiceUI::StopAndSend() {
  CreateItem();
  VoiceSDK::Inst().StopRecord(ChatMgr::Inst().SetVoicePlayerInfo(item));
}

void ChatVoiceUI::LateUpdate() {
  // Only recording time counts towards the limit, not the wait for the microphone.
  if (voiceState == ChatVoiceState::Start) countTime += Clock::DeltaTime();
  if (countTime > kLongestRecord) {
    time = 0;
    countTime = 0;
    // voiceState is still Start here, so ClearFlagData cancels the record instead of sending it.
    if (assistState == ChatVoiceState::Release) return ClearFlagData();
    StopAndSend();
    Raise(RetnType::Send);
    // Set before the clearing, which would otherwise cancel the record just sent.
    voiceState = ChatVoiceState::None;
    return ClearFlagData();
  }
  if (needClick && voiceState == ChatVoiceState::Down) {
    time += Clock::DeltaTime();
    if (time > kHoldToRecord && assistState == ChatVoiceState::None) {
      // Set before the check so that this branch runs once per hold; otherwise each later frame
      // would check the cooldown and ask for the microphone again.
      assistState = ChatVoiceState::Start;
      if (VerifyOpenSystem()) AskMicrophone();
    }
    return;
  }
  // A refused press raises nothing more until the release clears the refusal.
  if (forbiddenState != ChatVoiceState::None) return;
  if (voiceState != ChatVoiceState::None) {
    // Sliding off only marks the record for cancelling, and sliding back on before the release
    // makes it a message to send again.
    const bool over = InputManager::IsAnyTouchOver(*voice);
    assistState = over ? ChatVoiceState::Start : ChatVoiceState::Release;
    return Raise(over ? RetnType::Normal : RetnType::Cancel);
  }
  // With no press under way, Send keeps the indicator's send and cancel hints hidden.
  Raise(RetnType::Send);
}

void ChatVoiceUI::OnClick() {
  // Works only while voiceState is Down: a hold that became a recording does not change the
  // channel, and a click that came after OnRelease would find None and do nothing.
  if (!needClick || voiceState != ChatVoiceState::Down || forbiddenState != ChatVoiceState::None) return;
  Raise(RetnType::ChangeChannel);
  time = 0;
}

void ChatVoiceUI::OnRelease() {
  if (forbiddenState == ChatVoiceState::Forbidden) {
    // Send takes down the other two hints but leaves the microphone refusal on screen.
    Raise(RetnType::Send);
    return ClearFlagData();
  }
  if (forbiddenState != ChatVoiceState::None) return ClearFlagData();
  if (voiceState == ChatVoiceState::Start) {
    if (assistState == ChatVoiceState::Release) {
      VoiceSDK::Inst().CancelRecord();
    } else {
      StopAndSend();
    }
  }
  // The record is sent or cancelled: ClearFlagData must not cancel it again.
  voiceState = ChatVoiceState::None;
  ClearFlagData();
  Raise(RetnType::Send);
}

void ChatVoiceUI::ClearFlagData() {
  time = 0;
  countTime = 0;
  if (voiceState == ChatVoiceState::Start) VoiceSDK::Inst().CancelRecord();
  forbiddenState = ChatVoiceState::None;
  voiceState = ChatVoiceState::None;
  assistState = ChatVoiceState::None;
}

void ChatVoiceUI::CreateItem() {
  // One item is reused for all of this button's messages, and its player fields are filled again
  // before each send.
  if (!item) item = New<ChatItem>();
  const auto self = GameData::playerProperty();
  item->actorID = self->id;
  item->vocation = static_cast<int>(self->prof());
  item->sex = static_cast<int>(self->sex());
  item->name = self->name;
}

void ChatVoiceUI::ChatRefresh(const Any&) {}

void ChatVoiceUI::RefreshData(const Any& link) {
  const auto callback = As<RichTextCallBack>(link);
  if (!callback) return;
  if (const auto player = ParseUInt64(callback->param)) UITeamMgr::Inst().RequestApplyJoin(*player);
}

}  // namespace kelm
