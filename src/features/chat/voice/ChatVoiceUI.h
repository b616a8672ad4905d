// The hold-to-talk button: holding records a voice message into the room of the channel the chat window shows (or,
// as a whisper button, to the player whose chat is open), letting go sends it, and sliding off first cancels it.
// While a finger is down it tells the indicator of the same number whether the message would be sent, cancelled or
// refused.
#pragma once

#include "base/Any.h"
#include "engine/scene/Component.h"
#include "features/chat/ChatMgr.h"

namespace kelm {

class Button;
class ChatItem;
struct RichTextCallBack;
enum class MicrophoneStatus;

enum class ChatVoiceState { None, Down, CDForbidden, LevelForbidden, Forbidden, Release, Start };

class ChatVoiceUI : public Component {
 public:
  static constexpr float kLongestRecord = 59;

  void OnPressDown();
  void OnClick();
  void OnRelease();
  void ForbiddenShow(MicrophoneStatus status);
  // May the button record now; a pass starts the channel's cooldown as a sent text would.
  bool VerifyOpenSystem();
  // Also cancels a running record.
  void ClearFlagData();
  void CreateItem();
  virtual void ChatRefresh(const Any& notice);
  // Asks to join the team of the link's player.
  void RefreshData(const Any& link);

  ChatVoiceState VoiceState() const { return voiceState; }
  ChatVoiceState AssistState() const { return assistState; }
  ChatVoiceState ForbiddenState() const { return forbiddenState; }

 protected:
  void OnShown() override;
  void OnHidden() override;
  void LateUpdate() override;
  void Raise(ChatMgr::ChatRetnType type);
  void OnDown(Ref<Button> button);
  void OnClicked(Ref<Button> button);
  void OnReleased(Ref<Button> button);
  void AskMicrophone();
  void StopAndSend();

  Ref<Button> voice;
  bool isWisper = false;
  int state = 0;
  bool needClick = false;
  ChatVoiceState voiceState = ChatVoiceState::None;
  ChatVoiceState assistState = ChatVoiceState::None;
  ChatVoiceState forbiddenState = ChatVoiceState::None;
  Ptr<ChatMgr::ChatRetnObj> mRetnObj = New<ChatMgr::ChatRetnObj>();
  Ptr<ChatItem> item;
  float time = 0;
  float countTime = 0;
};

}  // namespace kelm
