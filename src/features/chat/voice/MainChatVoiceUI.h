// The main screen's voice button: a tap moves the voice channel on to the next one the player can speak in, and a
// hold of more than a second records into it.
#pragma once

#include "features/chat/voice/ChatVoiceUI.h"
#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class ItemContainer;
class MainChatVoiceItemUI;
class sp2dUILabel;

class MainChatVoiceItemData : public Object {
 public:
  std::string txt;  // one letter
  ChannelType channel = ChannelType::World;
};

class MainChatVoiceUI : public ChatVoiceUI {
 public:
  void ChatRefresh(const Any& notice) override;
  static Ptr<MainChatVoiceItemData> CreateItemData(const std::string& text, ChannelType channel);
  // The channel list's choice; nothing fills or shows that list.
  void SelItem(int index, const Any& data);
  // The channels the player can speak in now, each with its letter.
  static List<Ptr<MainChatVoiceItemData>> SpeakableChannels();

 protected:
  void OnShown() override;

 private:
  Ref<Node> containerObj;
  Ref<ItemContainer> container;
  Ref<MainChatVoiceItemUI> item;
};

class MainChatVoiceItemUI : public BaseItem {
 public:
  void BindData(const Any& data) override;
  void bgBtn_OnClick();
  // The first letter of a channel's name message.
  static std::string Letter(int messageId);

 private:
  void OnStarted() override;

  Ref<sp2dUILabel> itemName;
  Ref<Button> btn;
};

}  // namespace kelm
